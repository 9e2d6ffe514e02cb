#pragma once

// The application state: what the writer works on (the current idea, scene,
// plot turn and avatar) and a cache of the current idea's texts, genre and
// point-of-view choices, with the system name and the version date. It is
// filled once, when it is made; to bring it up to date the program makes a
// new object and puts it in AppState.

#include <QString>

class Quillnest {
public:
    // Runs Init.
    Quillnest();
    virtual ~Quillnest() = default;

    // Fills the object from the system, the build and db.
    void Init();
    // Moves the current-project mark to the idea with this id, in one
    // transaction. For an id of 1 or more it succeeds only when exactly
    // that idea carries the mark afterwards; for a smaller id no idea
    // carries it. A failure rolls back, shows "DB Error: " and returns
    // false. No property changes.
    virtual bool dbUdateCurrentProject(qint64 id);
    // Shows a caution box when the current idea already holds an answer in
    // the column.
    void MsgPOPChanged(const QString& message, const QString& explanation, const QString& column);
    // The same for the idea with this id: a tool window asks about the idea
    // it shows, which need not be the current one.
    virtual void MsgPOPChanged(const QString& message, const QString& explanation, const QString& column,
                               qint64 ideaId);

    // The system name ("macOS", "Windows", "Linux" or "Undetected") that a
    // description of the operating system names, letter case ignored.
    static QString SystemFromDescription(const QString& description);
    // The running system's description: its product name and kernel type.
    static QString SystemDescription();

    qint64 povIDViewpoint = 0;
    qint64 povIDTense = 0;
    qint64 povIDPerson = 0;
    qint64 povIDMode = 0;
    qint64 GenreIDExternal = 0;
    qint64 GenreIDInternal = 0;
    QString whatif;
    QString incitingincident;
    QString protagonist;
    qint64 GenreIDXGlobal = 0;
    QString GenreValueGlobal;
    qint64 GenreIDGlobal = 0;
    qint64 GenreTimeID = 0;
    QString GenreTimeAvatar;
    qint64 GenreStructureID = 0;
    qint64 GenreStyleCategoryID = 0;
    qint64 GenreStyleMediumID = 0;
    qint64 GenreRealityID = 0;
    qint64 CurrentProjectID = 0;
    QString GenreCaptionGlobal;
    QString GenreNeedGlobal;
    QString GenreCaptionSupportive;
    QString GenreNeedSupportive;
    QString GenreValueSupportive;
    qint64 GenreIDSupportive = 0;
    qint64 CurrentSceneID = 0;
    qint64 CurrentTPPCId = 0;
    QString VersionSystem;
    QString VersionDate;
    qint64 CurrentAvatarID = 0;
    qint64 GenreIDGlobalSub = 0;
    QString GenreCaptionGlobalSub;

private:
    void applyGenreRule();
};
