-- The explanation of the scene list that the five-commandments and the
-- scene-event-synthesis tools share, shown when the mouse enters the list.
-- An entry's default content, to which the writer can go back, is the
-- shipped content.
INSERT INTO "Dictionary" ("fldName", "caption", "content", "source", "defContent") VALUES
  ('SES_Scenes', 'Scenes: the building blocks of your story',
   '<p>A scene is a unit of story in which something changes: a character wants something, meets resistance, and leaves the scene in a different situation than the one in which it started. This list holds every scene of the idea you are working on.</p>
<p><b>Q-Com.</b> Each scene has its place in the plan of the whole story: the first number is the quadrant (the part of the story it belongs to), the second the commandment (the step it takes within that part, from the inciting incident to the resolution). <i>2-3</i> is the crisis of the second quadrant. The list is sorted by that place, so you read your story from beginning to end.</p>
<p><b>Caption.</b> A short name or bookmark that tells you at a glance what happens in the scene.</p>
<p><b>FC.</b> The check mark shows the Foolscap scene of its place: the one scene that your one-page plan shows for that quadrant and commandment. A place may hold several scenes, but only one of them is its Foolscap scene, and it is listed first. When you save another scene of the same place as the Foolscap scene, it takes over the mark.</p>
<p>Click a scene to work on it: its caption, quadrant, commandment and Foolscap mark appear under "Scene data", and every other field of the tool shows and stores what you write for this scene. To start a new scene, fill in the scene data with no scene selected and press "Add!". The scene data are saved only with their own buttons; everything else is saved as you type.</p>',
   NULL,
   NULL);

UPDATE "Dictionary" SET "defContent" = "content" WHERE "fldName" IN ('SES_Scenes');
