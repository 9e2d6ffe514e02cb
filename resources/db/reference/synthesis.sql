-- The explanations shown beside the scene event synthesis form: one for
-- each of its tabs and one for each of its two formulas. An entry's default
-- content, to which the writer can go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('SES_SceneData', 'Scene data: which scene you are working on',
   '<p>Everything this tool asks belongs to one scene. Choose the scene in the list above, or create it here: give it a caption that you will recognise later, and place it in the plan of your story by its quadrant (the part of the story it belongs to) and its commandment (the step it takes within that part).</p>
<p>Tick <b>This is a scene in the Foolscap</b> when this is the scene your one-page plan shows for that place. Each place holds one Foolscap scene; saving another one there takes the mark over.</p>
<p><b>Add!</b> saves the entries as a new scene of the idea and opens it, <b>Update!</b> saves changes to the scene you opened, and <b>Delete</b> removes the scene with its progressive complications and turning points. Only these buttons save the scene data. What you write on the other tabs is saved as you type, but only while a scene is open.</p>',
   NULL,
   NULL),
  ('SES_OTS', 'OTS: on the surface',
   '<p>On the surface is what a camera would record: who is in the scene, where they are, what they say and what they physically do. No motives, no meaning yet, only the visible action on the page.</p>
<p>Write it down plainly, step by step, as if you were telling a friend what happens in the scene. <i>She takes the letter from the desk, reads it, and burns it in the stove while he watches.</i></p>
<p>A clear surface is the ground for everything that follows: the tactics above the surface and the change of value beyond it can only be read from what the avatars actually do.</p>',
   NULL,
   NULL),
  ('SES_ATS', 'ATS: above the surface',
   '<p>Above the surface lies the reason for the action: the <b>essential tactic</b> an avatar uses to get what it wants. A tactic is a way of acting on others, such as persuading, threatening, seducing, hiding, testing or sacrificing, and it always serves a universal human value the avatar is fighting for or against.</p>
<p>Describe it for the protagonist and for the antagonist, each on two levels:</p>
<ul>
<li><b>Global</b>: the tactic the avatar follows through the whole story.</li>
<li><b>Scene</b>: the form that tactic takes in this one scene.</li>
</ul>
<p>When the scene tactic and the global tactic do not fit together, either the scene shows a deliberate change of course, or it has lost touch with its avatar.</p>',
   NULL,
   NULL),
  ('SES_BTS', 'BTS: beyond the surface',
   '<p>Beyond the surface is what the scene means: a universal human value that shifts for one or more avatars. Life and death, love and hate, justice and injustice, freedom and slavery, truth and lies are such values; the core value of your global genre is the one that matters most.</p>
<p>A scene earns its place when the value at its end is not the value at its start. Name the value after the inciting incident of the scene (<b>From</b>) and the value at the end of the scene (<b>to</b>), and describe what happens to it in between.</p>
<p>If you cannot find a change, the scene may only move information around. Consider cutting it or merging it with another scene.</p>',
   NULL,
   NULL),
  ('SES_Tradeoff', 'Tradeoff: what the choice costs',
   '<p>At the crisis of a scene the point-of-view avatar has to choose, and no choice comes for free. Name the kind of dilemma:</p>
<ul>
<li><b>Best Bad Choice</b>: every option does harm; the avatar can only pick the lesser evil.</li>
<li><b>Irreconcilable Goods</b>: two things the avatar values cannot both be had; taking one means losing the other.</li>
</ul>
<p>Then ask whether the essential tactic worked. <b>Yes, but</b>: the avatar reaches the goal, and the success brings a new problem. <b>No, and</b>: the avatar fails, and things get worse as well. Either answer keeps the story moving, because the scene ends with the avatar in a new situation.</p>',
   NULL,
   NULL),
  ('SES_FormulaMQ', 'Mirequay: the scene in one sentence',
   '<p>This formula joins the three levels of the scene into a single sentence:</p>
<p><i>[Ending Value BTS] results when [POV-avatar performs ATS Essential Tactic] by [Climax OTS] despite [Tradeoff].</i></p>
<ul>
<li><b>Ending Value BTS</b>: the value at the end of the scene, from the BTS tab.</li>
<li><b>ATS Essential Tactic</b>: what the point-of-view avatar is really doing, from the ATS tab.</li>
<li><b>Climax OTS</b>: the visible action with which the avatar carries out the choice.</li>
<li><b>Tradeoff</b>: the price of that choice, from the Tradeoff tab.</li>
</ul>
<p>If the sentence will not come together, one of the tabs is still vague. Go back to it first; the sentence is the test of the whole synthesis.</p>',
   NULL,
   NULL),
  ('SES_FormulaVZ', 'Scene Synopsis: the scene as a chain of events',
   '<p>This formula retells the scene along its course: the initial action, the progressive complications, the turning point and the climax.</p>
<p><i>When the POV-Avatar has/does/wants/gets A, he experiences/tries/learns B, only to discover that C now happens; and he must respond by doing D.</i></p>
<ul>
<li><b>A</b>: the situation or the inciting action at the start of the scene.</li>
<li><b>B</b>: what the avatar does about it and what pushes back.</li>
<li><b>C</b>: the turning point, the surprise that changes the situation.</li>
<li><b>D</b>: the response the avatar chooses, which ends the scene.</li>
</ul>
<p>A synopsis in this shape shows at once whether the scene really turns: if C is only more of B, the scene has no turning point yet.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN
  ('SES_SceneData', 'SES_OTS', 'SES_ATS', 'SES_BTS', 'SES_Tradeoff', 'SES_FormulaMQ', 'SES_FormulaVZ');
