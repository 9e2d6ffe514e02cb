-- The explanations of the idea tool's three tabs, shown beside the idea
-- form while its Plot, Story or Premise tab is in view. An entry's default
-- content, to which the writer can go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('IdeaPlot', 'Plot: your idea in four steps',
   '<p>Every story starts as a hunch. The Plot tab turns that hunch into four short answers, so that you can see at a glance whether it carries a whole story.</p>
<p><b>What if ...</b> Put the idea as a question about a world that is slightly different from the one we know: <i>What if a town forgot, every night, everything that happened during the day?</i> A good what-if promises a conflict; if it only describes a setting, ask what goes wrong in it.</p>
<p><b>... and then this inciting incident is happening ...</b> The inciting incident is the single event that knocks your protagonist''s life out of balance. It happens to the character or is caused by the character, it cannot be undone, and it forces a reaction. Without it nothing needs to be told.</p>
<p><b>... so that your protagonist tries to accomplish ...</b> Name the person who has to act and the goal that the incident sets. The protagonist wants something concrete that the reader can follow: find, save, escape, win, prove. The harder the goal is to reach, the more story you get.</p>
<p><b>Working title.</b> Give the idea a name so that you find it again. It does not have to be the final title; it only has to remind you of what excited you.</p>
<p><b>Current project.</b> Tick the box to make this idea the one the other tools work on the next time they open.</p>',
   NULL,
   NULL),
  ('IdeaStory', 'Story: why you tell it',
   '<p>The plot says what happens; the story says why it matters. The Story tab asks three questions that keep you on course during the long months of writing.</p>
<p><b>Passion.</b> What about this idea will not let you go? A memory, an injustice, a question you cannot answer, a place you love. Write it down honestly: on the days when the draft feels stuck, your passion is the reason to go on, and readers feel it on the page.</p>
<p><b>Theme.</b> The theme is the insight the reader takes home when the book is closed, said as a plain sentence: <i>Courage means acting while you are still afraid.</i> Write it for your ideal reader, the one person you picture reading the finished book. The theme is not preached; the events of the story prove it.</p>
<p><b>Flaw.</b> Your main character starts the story with a weakness, a false belief or a blind spot that stands between them and what they truly need. The plot puts pressure on exactly that flaw. Only when the character faces it and changes can the central problem be solved; a character without a flaw has nothing to learn and no arc.</p>',
   NULL,
   NULL),
  ('IdeaPremise', 'Premise: plot and story in one sentence',
   '<p>The premise joins the outer events and the inner change into a single sentence that you can keep beside you while you write. If a scene does not serve the premise, it probably does not belong in the book.</p>
<p>Fill in the four parts of the formula with your own material:</p>
<ul>
<li><b>a flawed protagonist</b>: who the main character is, and the weakness from the Story tab;</li>
<li><b>encountered some problem</b>: the trouble that the inciting incident brings;</li>
<li><b>had to overcome the flaw</b>: the inner change the character must go through;</li>
<li><b>to solve the problem</b>: the outer goal that the change finally makes reachable.</li>
</ul>
<p>For example: <i>A proud ship''s cook who trusts no one is shipwrecked with the crew he despises, and has to learn to ask for help to get them all home alive.</i></p>
<p>Try several versions. The best one is short, names a real conflict, and makes you want to start writing.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('IdeaPlot', 'IdeaStory', 'IdeaPremise');
