-- The explanations of the tropes tool: the collection as a whole (shown
-- while no scene is chosen), the scene editor and the tropes of a scene.
-- An entry's default content, to which the writer can go back, is the
-- shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('TropesDef', 'Tropes: a collection of working scenes',
   '<p>Every reader knows the moment when a scene simply works: the trap snaps shut, the confession comes too late, the rival turns out to be an ally. Such moves are tropes. They are not clichés as long as you understand why they work and give them your own material.</p>
<p>This tool is your workshop notebook for them. Whenever a book or a film grips you, take the scene apart here: write down where it comes from, what the character wanted and which tactic they used, and then list the small moves, one by one, that carry the scene from its opening value to its closing value.</p>
<p>The collection belongs to all of your projects, not to one idea. Search it when you are stuck on a scene of your own: you will find structures that you can borrow, turn around or combine.</p>
<ul>
<li>Pick a scene in the list to change it, to see its tropes or to print it.</li>
<li>With no scene picked, fill in the fields and press <b>Add!</b> to start a new entry.</li>
<li><b>Import</b> reads a scene that you or a fellow writer exported; <b>Export</b> writes the chosen scene with its tropes to a file.</li>
</ul>',
   NULL,
   NULL),
  ('TropesSceneData', 'Scene data: where the scene comes from',
   '<p>Describe the scene so that you can find it again and remember at a glance why you kept it.</p>
<p><b>Scene caption.</b> A short name that tells you what happens, for example <i>The locked-room confession</i>. The list is sorted by it.</p>
<p><b>Source.</b> Choose whether the scene comes from a book or a movie and give the title of the work.</p>
<p><b>Place.</b> Where the scene stands in the work: chapter and pages for a book, the running time from and to for a movie. With the button <b>...</b> beside it you can keep a web address, for instance of a review or a clip; a click on <b>Link</b> opens it in your browser.</p>
<p><b>Goal of the avatar.</b> What the character who drives the scene wants to get out of it, in one plain sentence.</p>
<p><b>Essential tactic.</b> The way the character goes about it: persuading, hiding, bargaining, threatening, fleeing. The tactic is what makes the scene reusable, because you can hand it to a very different character.</p>
<p><b>Your annotations.</b> Everything else you noticed: why it moved you, what the author left out, how you might use it.</p>
<p>Scene caption, source and place are needed before the scene can be saved.</p>',
   NULL,
   NULL),
  ('TropesData', 'Tropes: the moves of the scene',
   '<p>A scene turns because its characters try something and the world answers. Record each of these moves as one trope, in the order in which they happen; drag a row in the list to change the order.</p>
<p><b>Micro strategy.</b> The small, concrete action that a character takes in this beat: <i>she pretends not to recognise him</i>, <i>he offers a trade he cannot keep</i>.</p>
<p><b>Outcome.</b> What the action leads to, what changes on the page.</p>
<p><b>Does it succeed?</b> Most strong beats do not end with a plain yes or no:</p>
<ul>
<li><b>Yes, but</b>: the character gets what they tried for, and it costs them or opens a new problem;</li>
<li><b>No, and</b>: the attempt fails, and things get worse on top of it;</li>
<li><b>N/A</b>: the beat is not an attempt at all, for instance a revelation that simply happens.</li>
</ul>
<p><b>Value shift.</b> The value at stake before and after the beat, for example from <i>trust</i> to <i>suspicion</i>. A beat that shifts no value is a candidate for cutting.</p>
<p><b>Essential features.</b> What the trope needs in order to work wherever you use it: the preconditions, the kind of characters, the information the reader must have. Once the trope has been added, changes to these notes are saved while you type.</p>
<p>Tropes belong to a scene: choose or add the scene first.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('TropesDef', 'TropesSceneData', 'TropesData');
