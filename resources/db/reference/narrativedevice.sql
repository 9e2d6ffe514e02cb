-- The narrative-device tool: the Author archetypes and SAM origins that its
-- two choice groups stand for, and the explanations shown beside its form.
-- A lookup row's id is the stored choice index + 1, so the rows follow the
-- order of the choices on the form.
INSERT INTO "NDAuthorArchetype" ("id", "Archetype") VALUES
  (1, 'Herald'),
  (2, 'Mentor'),
  (3, 'Threshold Guardian');

-- The words the narrative-device report and the avatar tool's SAM line use.
INSERT INTO "NDSAMOrigin" ("id", "Origin") VALUES
  (1, 'Member of the pond'),
  (2, 'Fish out of water');

INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('NarrativeDevice', 'The narrative device: who tells the story to whom, and why',
   '<p>Before you decide how your story is told, picture the moment in which it is told. Imagine two people at a small table in a coffee house. One of them, the <b>Author</b>, tells a story. The other, the <b>Single Audience Member</b> or <b>SAM</b>, listens, because SAM has a problem and hopes the story will help with it.</p>
<p>This imagined scene is the narrative device. It is not part of your plot and the reader never sees it, but it answers questions that every draft runs into sooner or later: What does the teller know? What can be left out because the listener already knows it? What must be explained? Why is this story worth telling to this person now?</p>
<p>The tool walks you through the meeting on three pages:</p>
<ul>
<li><b>Author</b>: which role the teller plays for SAM (an archetype), what the teller does while telling (<i>as if ...</i>), and which figure of the story the teller resembles.</li>
<li><b>SAM</b>: whether SAM is a <i>member of the pond</i>, at home in the world of the problem, or a <i>fish out of water</i> who comes to it as a stranger, who SAM has been or tries to be, and how your protagonist resembles SAM: in status, orphanhood and background, and in the role the protagonist plays on the surface of the story.</li>
<li><b>SAM''s problem</b>: the specific question you worked out in the Proposition of Possibility, and what it means for the core needs of your global and your supportive genre.</li>
</ul>
<p>When the Author and SAM are clear, the choices of the point of view follow much more easily: the teller speaks in the voice and with the knowledge that best serve this one listener.</p>',
   NULL,
   NULL),
  ('AuthorArchetypes', 'The Author''s role: Herald, Mentor or Threshold Guardian',
   '<p>The Author does not tell the story for its own sake. The teller takes on a role towards SAM, and that role decides what the story has to do. Choose the one that fits your Author best:</p>
<p><b>Herald.</b> The Author sees trouble coming before SAM does. The story is a warning and a wake-up call: it helps SAM to <i>recognise</i> that there is a problem at all, and to name it. Stories told by a herald often end with the problem clearly in view rather than solved.</p>
<p><b>Mentor.</b> SAM already knows the problem but does not know what to do about it. The Author passes on experience and courage: the story shows how someone in a similar situation <i>understood and tackled</i> the problem, and so gives SAM the means to face it.</p>
<p><b>Threshold Guardian.</b> SAM believes the answer has been found. The Author puts that answer to the test: the story shows what happens when the solution meets resistance, and lets SAM see whether it <i>holds</i>, or what it costs.</p>
<p>The archetype gives your story its direction. A herald''s tale builds towards discovery, a mentor''s towards mastery, a guardian''s towards the proof of a choice.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('NarrativeDevice', 'AuthorArchetypes');
