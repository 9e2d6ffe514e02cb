-- The project database Quillnest.db: every table the program reads or
-- writes. The column order of the writer's tables is the column order of
-- the idea and trope export files. Columns that hold the 0-based index of
-- a chosen button default to -1, so that an untouched row shows no choice.
-- The indexes of the writer's tables ("CREATE INDEX IF NOT EXISTS") are
-- made anew on every opening of a file that lacks them.

-- The writer's ideas (projects).
CREATE TABLE "Idea" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "title" TEXT,
  "whatif" TEXT,
  "incitingincident" TEXT,
  "protagonist" TEXT,
  "created" TEXT,
  "modified" TEXT,
  "currentproject" INTEGER DEFAULT 0,
  "GenreIDExternal" INTEGER,
  "GenreIDInternal" INTEGER,
  "GenreGlobal" INTEGER DEFAULT -1,
  "ContentGenreSub_id" INTEGER,
  "GenreGlobalSub" TEXT,
  "GenreTimeID" INTEGER,
  "GenreStructureID" INTEGER,
  "GenreStyleCategoryID" INTEGER,
  "GenreStyleMediumID" INTEGER,
  "GenreRealityID" INTEGER,
  "GenreTimeAvatar" TEXT,
  "GenreRealityComment" TEXT,
  "GenreTheme" TEXT,
  "oodWant" TEXT,
  "oodNeed" TEXT,
  "povIDPerson" INTEGER,
  "povIDTense" INTEGER,
  "povIDMode" INTEGER,
  "povIDViewpoint" INTEGER,
  "povPerson" INTEGER DEFAULT -1,
  "povTense" INTEGER DEFAULT -1,
  "povMode" INTEGER DEFAULT -1,
  "storyPassion" TEXT,
  "storyTheme" TEXT,
  "storyFlaw" TEXT,
  "premise" TEXT,
  "popReality" TEXT,
  "popAntagonism" TEXT,
  "fcOrphanIncitingIncident" TEXT,
  "popIncitingIncidentExpl" TEXT,
  "popCoreNeedsDetermined" TEXT,
  "popProtagonistDescription" TEXT,
  "popDoubleFactorProblem" TEXT,
  "popDFPQuestion" TEXT,
  "popOTSWant" TEXT,
  "popATSNeed" TEXT,
  "popBTSDesire" TEXT,
  "popProtagonistOrigin" INTEGER NOT NULL DEFAULT -1,
  "ndAuthorRole" INTEGER DEFAULT -1,
  "ndSAMOrigin" INTEGER NOT NULL DEFAULT -1,
  "ndAuthorAsIf" TEXT,
  "ndAuthorAvatar" TEXT,
  "ndSAMSpecific" TEXT,
  "ndSAMHow" TEXT,
  "ndSAMRole" TEXT,
  "ndDFPGlobalGenre" TEXT,
  "ndDFPSupportiveGenre" TEXT
);
-- The current idea, the one row marked: the index holds that row alone.
CREATE INDEX IF NOT EXISTS "Idea_current" ON "Idea" ("currentproject") WHERE "currentproject" = 1;

-- The scenes of an idea.
CREATE TABLE "Scenes" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Idea_id" INTEGER REFERENCES "Idea" ("id") ON DELETE CASCADE,
  "caption" TEXT,
  "Quadrants_id" INTEGER,
  "FiveCommandments_id" INTEGER,
  "isFoolscap" INTEGER DEFAULT 0,
  "idOrigin" INTEGER,
  "fcincitingincident" TEXT,
  "fcincitingincidentgoal" TEXT,
  "fccrisisoption1" TEXT,
  "fccrisisoption2" TEXT,
  "fccrisistake1" TEXT,
  "fccrisistake2" TEXT,
  "fcclimaxtypehow" TEXT,
  "fcclimaxcharacter" TEXT,
  "fcresolution" TEXT,
  "fcresolutionvalencehow" TEXT,
  "fcincitingincidentcategory" INTEGER,
  "fcincitingincidentappearance" INTEGER,
  "fcclimax" INTEGER,
  "fccrisisbbcig" INTEGER DEFAULT -1,
  "fcclimaxtype" INTEGER DEFAULT -1,
  "fcresolutionvalence" INTEGER DEFAULT -1,
  "seformula" TEXT,
  "otsaction" TEXT,
  "atstacticglobalant" TEXT,
  "atstacticglobaprot" TEXT,
  "atstacticsceneant" TEXT,
  "atstacticsceneprot" TEXT,
  "btsvaluefrom" TEXT,
  "btsvalueto" TEXT,
  "btsvaluechange" TEXT,
  "tooptionstxt" TEXT,
  "toybnatxt" TEXT,
  "sesformulaid" INTEGER,
  "tooptions" INTEGER,
  "toybna" INTEGER
);
-- An idea's scenes, its Foolscap scenes in the order of the plan, and the
-- Foolscap scene of one quadrant and commandment; with the caption, the
-- scene list of an idea reads no scene's row.
CREATE INDEX IF NOT EXISTS "Scenes_idea_foolscap_cell"
  ON "Scenes" ("Idea_id", "isFoolscap", "Quadrants_id", "FiveCommandments_id", "caption");

-- The progressive complications (1) and turning points (2) of a scene.
CREATE TABLE "TPPC" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Scenes_id" INTEGER REFERENCES "Scenes" ("id") ON DELETE CASCADE,
  "tppccategory" INTEGER,
  "tppcevent" TEXT,
  "tppccontent" TEXT,
  "tpinitstrategy" TEXT,
  "tpchange" TEXT,
  "tphow" TEXT
);
-- A scene's plot turns, in the order they were made.
CREATE INDEX IF NOT EXISTS "TPPC_scene" ON "TPPC" ("Scenes_id");

-- The characters of an idea.
CREATE TABLE "Avatar" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Idea_id" INTEGER REFERENCES "Idea" ("id") ON DELETE CASCADE,
  "idOrigin" INTEGER,
  "AvatarName" TEXT,
  "AvatarAge" TEXT,
  "AvatarWant" TEXT,
  "AvatarNeed" TEXT,
  "AvatarDesire" TEXT,
  "SAMExperience" TEXT,
  "AvatarNotes" TEXT,
  "AvatarRole_id" INTEGER,
  "AvatarSex_id" INTEGER,
  "ExternalSourceEnabling" INTEGER,
  "ExternalSourceRedirecting" INTEGER,
  "ExternalSourceDefeating" INTEGER,
  "InternalSourcePerspectival" INTEGER,
  "InternalSourcePropositional" INTEGER,
  "InternalSourceParticipatory" INTEGER,
  "ExternalSubsourceLuminary" INTEGER,
  "ExternalSubsourceShadow" INTEGER,
  "ExternalSubsourceSovereign" INTEGER,
  "InternalSubsourceEgoic" INTEGER,
  "InternalSubsourceSelf" INTEGER,
  "InternalSubsourceSoul" INTEGER,
  "DegreeMicro" INTEGER,
  "DegreeMacro" INTEGER,
  "DegreeMeta" INTEGER,
  "TimePotential" INTEGER,
  "TimePossibility" INTEGER,
  "TimeActuality" INTEGER,
  "BDRTNovFreeze" INTEGER,
  "BDRTFreezeFlight" INTEGER,
  "BDRTFlightFight" INTEGER,
  "BDDTNovFreeze" INTEGER,
  "BDDTFreezeFlight" INTEGER,
  "BDDTFlightFight" INTEGER
);
-- An idea's avatars in the order of their roles.
CREATE INDEX IF NOT EXISTS "Avatar_idea_role" ON "Avatar" ("Idea_id", "AvatarRole_id");

-- The archetypes chosen for an avatar.
CREATE TABLE "AvatarArchetype" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Avatar_id" INTEGER REFERENCES "Avatar" ("id") ON DELETE CASCADE,
  "CharacterArchetype_id" INTEGER,
  "category" TEXT
);
-- An avatar's archetypes, in the order they were chosen.
CREATE INDEX IF NOT EXISTS "AvatarArchetype_avatar" ON "AvatarArchetype" ("Avatar_id");

-- Skeleton scenes per content genre: at most one row per genre, quadrant
-- and commandment.
CREATE TABLE "FCSkeletons" (
  "caption" TEXT,
  "ContentGenre_id" INTEGER,
  "Quadrants_id" INTEGER,
  "FiveCommandments_id" INTEGER
);
CREATE UNIQUE INDEX "FCSkeletons_genre_quadrant_commandment"
  ON "FCSkeletons" ("ContentGenre_id", "Quadrants_id", "FiveCommandments_id");

-- Scenes collected from books and films, with their tropes. Sources_id is
-- the kind of work: 1 a book, 2 a film, 0 neither.
CREATE TABLE "TropeScenes" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "scene" TEXT,
  "source" TEXT,
  "link" TEXT,
  "place" TEXT,
  "goal" TEXT,
  "tactic" TEXT,
  "annotations" TEXT,
  "Sources_id" INTEGER DEFAULT 0
);

CREATE TABLE "TropeTropes" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "TropeScenes_id" INTEGER REFERENCES "TropeScenes" ("id") ON DELETE CASCADE,
  "nr" INTEGER,
  "trope" TEXT,
  "devfrom" TEXT,
  "devto" TEXT,
  "features" TEXT,
  "outcome" TEXT,
  "outcomeybna" INTEGER DEFAULT -1
);
-- A trope scene's tropes in the order of their numbers.
CREATE INDEX IF NOT EXISTS "TropeTropes_scene_nr" ON "TropeTropes" ("TropeScenes_id", "nr");

-- Program-wide settings as caption and value.
CREATE TABLE "SysSettings" (
  "caption" TEXT,
  "value" TEXT
);

-- Reference tables of the method: their rows come with the program.
CREATE TABLE "ContentGenre" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "category" TEXT,
  "value" TEXT,
  "question" TEXT,
  "need" TEXT,
  "emotion" TEXT,
  "event" TEXT,
  "conventions" TEXT,
  "obligatorymoments" TEXT,
  "controllingidea" TEXT,
  "subgenres" TEXT,
  "url" TEXT
);

CREATE TABLE "ContentGenreSub" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "ContentGenre_id" INTEGER,
  "category" TEXT,
  "subgenre" TEXT,
  "alias" TEXT,
  "explanation" TEXT,
  "example" TEXT
);

CREATE TABLE "FourCoreFramework" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "core" TEXT,
  "content" TEXT
);

CREATE TABLE "TimeGenre" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "content" TEXT,
  "description" TEXT
);

CREATE TABLE "StructureGenre" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "content" TEXT,
  "description" TEXT
);

CREATE TABLE "StyleGenreCategory" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "content" TEXT,
  "description" TEXT
);

CREATE TABLE "StyleGenreMedium" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "content" TEXT
);

CREATE TABLE "RealityGenre" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "content" TEXT,
  "description" TEXT,
  "spectrum" TEXT
);

CREATE TABLE "POV" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Item" TEXT,
  "nr" INTEGER,
  "Content" TEXT
);

CREATE TABLE "Quadrants" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "quadrant" TEXT
);

CREATE TABLE "FiveCommandments" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "commandment" TEXT
);

CREATE TABLE "NDAuthorArchetype" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Archetype" TEXT
);

CREATE TABLE "NDSAMOrigin" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Origin" TEXT
);

CREATE TABLE "AvatarRole" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT
);

CREATE TABLE "AvatarSex" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT
);

CREATE TABLE "CharacterMethodology" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "description" TEXT,
  "source" TEXT
);

CREATE TABLE "CharacterGoal" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "CharacterMethodology_id" INTEGER,
  "caption" TEXT,
  "keyword" TEXT,
  "description" TEXT
);

CREATE TABLE "CharacterArchetype" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "CharacterGoal_id" INTEGER,
  "CharacterMethodology_id" INTEGER,
  "caption" TEXT,
  "captionalternate" TEXT,
  "description" TEXT,
  "examples" TEXT,
  "coredesire" TEXT,
  "image" TEXT,
  "desire" TEXT,
  "gift" TEXT,
  "action" TEXT,
  "strategy" TEXT,
  "fear" TEXT,
  "trap" TEXT,
  "shadow" TEXT,
  "incitingincident" TEXT,
  "level1" TEXT,
  "level2" TEXT,
  "level3" TEXT
);

CREATE TABLE "BeatsValenceItems" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT,
  "points" INTEGER
);

CREATE TABLE "BeatsItems" (
  "fldName" TEXT,
  "description" TEXT
);

CREATE TABLE "BreakDownReactionTime" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT
);

CREATE TABLE "BreakDownDwellTime" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "caption" TEXT
);

-- The method's dictionary of terms as it comes with the program.
CREATE TABLE "Dictionary" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "fldName" TEXT,
  "caption" TEXT,
  "content" TEXT,
  "source" TEXT,
  "defContent" TEXT
);
