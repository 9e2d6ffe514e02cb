-- The idea a new installation opens on, marked as the current project.
INSERT INTO "Idea" ("title", "whatif", "incitingincident", "protagonist", "created", "modified", "currentproject",
                    "storyPassion", "premise")
VALUES (
  'The Lighthouse Keeper''s Daughter',
  'What if the last keeper of a lighthouse that no ship needs any more found a message in the lamp room, written in her own hand, dated thirty years from now?',
  'On the night the lighthouse is to be switched off for good, the lamp lights itself and a ship she has never seen answers its signal.',
  'Mara Venn, 34, who stayed on the island to look after her father and never left after he died.',
  '2023-03-02 09:00:00',
  '2023-03-02 09:00:00',
  1,
  'Every family keeps one light burning for someone who is not coming back.',
  'A woman who has kept her life small to stay safe must choose between the quiet she knows and a future that has already written to her.'
);
