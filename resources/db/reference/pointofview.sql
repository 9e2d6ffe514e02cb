-- The explanations shown beside the point-of-view form while the mouse is
-- over its Person, Tense or Mode group. An entry's default content, to which
-- the writer can go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('POVPerson', 'Person: who speaks, and how much the narrator knows',
   '<p>The grammatical person decides who is talking to the reader, and with that, which thoughts and facts the reader can reach.</p>
<ul>
<li><b>First Person</b> (<i>I ran</i>): a character tells the story. The reader lives inside one head, with its voice, its blind spots and its lies. Close and personal, but nothing the narrator did not see or guess can be told.</li>
<li><b>Second Person</b> (<i>you run</i>): the reader is made into the character. Rare and striking; it works well for short, intense pieces and for stories about guilt or habit, and tires quickly in long ones.</li>
<li><b>Third Person Omniscient</b> (<i>she ran, not knowing that he had already left</i>): a narrator above the story who may know everything, enter every mind and comment on events. Wide, but it needs a strong narrating voice to stay clear.</li>
<li><b>Third Person Limited</b> (<i>she ran; surely he was still there</i>): told from outside, but bound to what one character perceives and feels at a time. The most common choice for novels: close like first person, flexible like third.</li>
<li><b>Third Person Objective</b> (<i>she ran; the door was open</i>): a camera eye that shows only what can be seen and heard, never what anyone thinks. The reader has to read the characters from their actions.</li>
</ul>
<p>Ask which person lets your Author show SAM exactly what SAM needs to see, and keeps hidden what SAM should discover alone.</p>',
   NULL,
   NULL),
  ('POVTense', 'Tense: when the telling happens',
   '<p>The tense places the telling in time, relative to the events.</p>
<ul>
<li><b>Present Tense</b> (<i>she opens the door</i>): the events happen as they are told. Immediate and tense; nobody, not even the narrator, knows yet how it ends.</li>
<li><b>Past Tense</b> (<i>she opened the door</i>): the traditional storytelling tense. The events are over, and the teller may quietly know more than the characters did at the time. Readers hardly notice it, which makes it the most invisible choice.</li>
<li><b>Future Tense</b> (<i>she will open the door</i>): the events have not happened yet. Unusual and prophetic; it suits visions, instructions and stories about fate, mostly in short passages.</li>
</ul>
<p>Keep to one tense for the main line of the story. A change of tense is a strong signal to the reader and should mark a real change, such as a frame story or a memory.</p>',
   NULL,
   NULL),
  ('POVMode', 'Mode: showing or telling',
   '<p>The mode describes how the narrator hands the story to the reader.</p>
<p><b>Showing</b> puts the reader into the scene: actions, dialogue, sensations and details from which the reader draws conclusions. <i>Her hands shook as she signed</i> lets the reader feel the fear without naming it. Showing makes scenes vivid and lets the reader take part.</p>
<p><b>Telling</b> sums up, explains and judges: <i>She was afraid of the contract.</i> Telling is quick and clear; it bridges time, gives background and keeps the story moving between the scenes that matter.</p>
<p>Every story uses both. Choose the one that carries your story as a whole: does your Author let SAM watch the events and find the meaning, or does the Author guide SAM through them and say what they mean?</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('POVPerson', 'POVTense', 'POVMode');
