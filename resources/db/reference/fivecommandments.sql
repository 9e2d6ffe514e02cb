-- The explanations beside the five-commandments form, one per tab (the
-- "TPPC" tab has one per category of its plot turn). "FiveCommandments",
-- shown on the "Scene data" tab, comes with the Foolscap form, "SES_Scenes"
-- with the scene list. An entry's default content, to which the writer can
-- go back, is the shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('FiveC_IncitingIncident', 'Inciting incident: the event that starts the scene moving',
   '<p>The inciting incident is the event that knocks the point-of-view character out of balance. Before it, things were more or less settled; after it, the character wants something and has to act. Without it the scene has no engine.</p>
<p><b>Category.</b> An inciting incident is <i>causal</i> when somebody makes it happen on purpose: a rival makes an offer, a friend tells a lie, the hero decides to leave. It is <i>coincidental</i> when it simply happens: a storm, a chance meeting, an accident. Coincidence works well to start a story or a scene, but a story whose later turns are all left to chance feels arbitrary.</p>
<p><b>Appearance.</b> The incident may strike <i>immediately</i>, in front of the reader; it may be <i>delayed</i>, set up early and felt only later; or it may have happened <i>off-page</i>, before the scene begins, so that the reader learns of it and its effects.</p>
<p><b>Goal of the point-of-view avatar.</b> Name the object of desire that the incident creates: what does the character now want, concretely, in this scene? The rest of the scene is the struggle for it.</p>',
   NULL, NULL),
  ('FiveC_TPPC', 'Progressive complications and turning points',
   '<p>Between the inciting incident and the crisis the character goes after the goal and meets resistance. Each obstacle is a <b>progressive complication</b>: it makes the way harder, and each one should cost more than the last, so that the tension rises and never goes back.</p>
<p>Sooner or later one complication changes everything: that is the <b>turning point</b>. The character''s old plan no longer works, and a decision can no longer be put off. The turning point leads straight into the crisis.</p>
<p>List the plot turns of your scene here: type the event in one line, choose its category and press <b>Add</b>. Select a listed plot turn to change its line or its category and press <b>Update</b>, or to delete it. <b>Details ...</b> opens the plot turn''s full description. The list shows the progressive complications first, then the turning points, each in the order you added them.</p>',
   NULL, NULL),
  ('FiveC_ProgressiveComplications', 'Progressive complication: the obstacle grows',
   '<p>A progressive complication is an obstacle on the way to the goal that raises the stakes. It may come from outside (another character, the world, an institution) or from inside the character (fear, pride, a blind spot).</p>
<p>Check each complication:</p>
<ul>
<li>Is it <b>worse</b> than the one before? A complication that is smaller than the last lets the tension fall.</li>
<li>Does it <b>force a reaction</b>? If the character can simply carry on as before, it is only decoration.</li>
<li>Does it <b>follow</b> from what happened before, or at least make sense afterwards? Complications that arrive out of nowhere feel cheap.</li>
</ul>
<p>Describe the event in one line here; the details dialog holds room for a longer description.</p>',
   NULL, NULL),
  ('FiveC_TurningPoint', 'Turning point: the moment nothing stays the same',
   '<p>The turning point is the complication that turns the value at stake in the scene. The character cannot go on as planned: the old strategy has failed, and a choice must be made.</p>
<p>A turning point happens in one of two ways:</p>
<ul>
<li><b>Active</b>: through an action, something a character does that changes the situation.</li>
<li><b>Revelatory</b>: through a revelation, a piece of information that makes everything appear in a new light.</li>
</ul>
<p>In the details dialog note how the turning point comes about, the character''s <b>initial strategy</b>, the one that no longer works, and the <b>change</b> the turning point brings. A strong turning point surprises, and yet in hindsight it seems inevitable.</p>',
   NULL, NULL),
  ('FiveC_Crisis', 'Crisis: the question the scene asks',
   '<p>The turning point leaves the point-of-view character facing a dilemma. The crisis is that question, and a true crisis has no easy answer: whatever the character chooses, something is lost.</p>
<p><b>Best Bad Choice.</b> Both options are bad, and the character has to pick the lesser evil: confess and lose the friend, or stay silent and let an innocent take the blame.</p>
<p><b>Irreconcilable Goods.</b> Both options are good, but the character cannot have both: the dream job abroad or the family at home.</p>
<p>Write down the two options and, for each, what is at stake: what it costs, what it gains and what it risks. The more evenly the two weigh, the stronger the crisis. The options you enter here become the choices of the climax.</p>',
   NULL, NULL),
  ('FiveC_Climax', 'Climax: the answer in action',
   '<p>The climax is the decision the point-of-view character takes in the crisis, and the action that follows from it. It is the moment of truth of the scene: what a character does under pressure shows who they really are, far better than anything they say.</p>
<p>Choose the option the character takes. The choices are the two options you entered in the crisis; change them there, and the choice here changes with them.</p>
<p><b>Type of climax.</b> The decision is <i>heroic</i> when the character acts for something larger than themselves and accepts the cost; it is <i>antiheroic</i> when they act for themselves alone, or in a way that betrays what they claim to stand for. Note why and how.</p>
<p>Then describe the complications the decision brings and what they reveal about the character.</p>',
   NULL, NULL),
  ('FiveC_Resolution', 'Resolution: the consequences of the choice',
   '<p>The resolution shows what the climax has brought about. The value at stake has moved, and the character and the reader see the result: who won, who lost, what has changed, and what the character now faces.</p>
<p>Explain how the stakes you set out in the crisis pay off: the costs and benefits the character weighed now come due.</p>
<p><b>Valence.</b> A resolution is <i>prescriptive</i> when it ends positively and shows the reader a way that works: do this, and it will go well. It is <i>cautionary</i> when it ends negatively and shows the reader what to avoid: do this, and this is the price. Note how and why the scene ends as it does; the valences of your scenes, taken together, lead to the controlling idea of the whole story.</p>',
   NULL, NULL);

UPDATE "Dictionary" SET "defContent" = "content"
 WHERE "fldName" IN ('FiveC_IncitingIncident', 'FiveC_TPPC', 'FiveC_ProgressiveComplications', 'FiveC_TurningPoint',
                     'FiveC_Crisis', 'FiveC_Climax', 'FiveC_Resolution');
