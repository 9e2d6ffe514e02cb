-- The explanations of the Proposition of Possibility tool: the proposition
-- itself, shown when the tool opens and whenever the mouse enters its tabs,
-- and the three planes of the protagonist's goal, shown at the want
-- question. An entry's default content, to which the writer can go back, is
-- the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('POPDefinition', 'The Proposition of Possibility',
   '<p>Before a story can be told, a reader has to accept a small contract: <i>in this world, with this person, after this event, the following struggle is possible.</i> The Proposition of Possibility writes that contract down. It is not the plot; it is the set of conditions that make your plot believable and necessary.</p>
<p>Work through the four tabs in order, because each answer rests on the one before it:</p>
<ul>
<li><b>Alternate World.</b> Every story happens in a world that differs a little from ours, even when it looks like our own street. Describe its <b>reality</b>: where and when it plays, who holds power and how people rise or fall in it, and the big social problem that hangs over everyone. Then describe its <b>antagonism</b>: the person, group or force that pushes back, how deep the layers of opposition go, and which tactics it uses.</li>
<li><b>Inciting Incident.</b> Take the inciting incident of the Beginning Hook from your Foolscap and sharpen it. Then say how this one event touches the core needs of your global and supportive genre: what the protagonist suddenly needs to win, to protect or to avoid losing.</li>
<li><b>Protagonist.</b> Decide where your protagonist stands towards the world: a <i>fish out of water</i>, a stranger who is pulled into an unknown place, or a <i>member of the pond</i>, at home there, who has to make an intruder fit in. Describe how the protagonist is cut off from others, how the social problem hurts them, what they can do that nobody else can, and where they are weak. Then build the <b>double factor problem</b>: a choice in which serving the need of one genre damages the need of the other, so that every step forward costs something. Sum it up as one question that starts with <i>When is the right time to ...</i></li>
<li><b>Goal States.</b> Name what the protagonist is after on three planes: the visible want, the hidden need and the deep desire.</li>
</ul>
<p>Five answers start with a short worksheet when they are still empty. It is only a suggestion: nothing is stored until you change it, and once you type, the text is yours.</p>',
   NULL,
   NULL),
  ('POPTrinityPlanes', 'Want, need and desire: the three planes of a goal',
   '<p>A protagonist who only wants one thing is easy to follow and quickly forgotten. Characters stay with a reader when their goal works on three planes at once, each one deeper than the one before.</p>
<p><b>On the surface: the want.</b> This is the concrete, visible goal: win the trial, find the child, get the job, escape the island. It is what the reader follows from scene to scene, and every action on the page shows the protagonist fighting for it. You should be able to say it in a single line.</p>
<p><b>Above the surface: the need.</b> Behind the want stands what the protagonist needs inside in order to be whole: to trust again, to stop hiding, to accept a loss. Often the need pulls against the want, and at the turning point of the story the protagonist may have to give up or change the want in order to meet the need.</p>
<p><b>Beyond the surface: the desire.</b> The deepest plane is the belief the protagonist holds about how life should be, not only for themselves but for people in general: that the weak deserve protection, that truth is worth any price, that no one should be alone. This desire is what the story finally puts to the test, and it is where your theme lives.</p>
<p>When the three planes line up with the double factor problem and the inciting incident, the protagonist''s choices carry weight on every level, and the ending can answer all three at once.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('POPDefinition', 'POPTrinityPlanes');
