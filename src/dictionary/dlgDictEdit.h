#pragma once

// The modal editor of one dictionary entry. A caller makes a new one, sets
// fld to an entry's key (or to "CreateNewEntry" for a new entry) and shows
// it with exec(); it returns nothing, and raises Closing as it closes.
//
// Where the entry was found decides what can be changed and where a save
// goes: a new entry is added to the user dictionary dbu; an entry found in
// the system dictionary dbs or in dbu is updated there by its id; a
// shipped entry found only in db is saved as a copy into dbs, and db never
// changes. A save is refused (and the editor stays open with what was
// typed) while a field is empty, when a new or renamed entry's field name
// is taken, and when the database fails; the editor closes on success.

#include <QDialog>
#include <QString>

class Database;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class dlgDictEdit : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit dlgDictEdit(QWidget* parent = nullptr);

    // The key last given.
    QString fld() const { return m_mfld; }
    // Puts the editor into its mode for the key and loads the entry.
    void setFld(const QString& key);

    QLineEdit* txtFldName() const { return m_txtFldName; }
    QLineEdit* txtCaption() const { return m_txtCaption; }
    QPlainTextEdit* taContent() const { return m_taContent; }
    QPushButton* btnDBAction() const { return m_btnDBAction; }
    QPushButton* Button2() const { return m_button2; }
    QPushButton* Button3() const { return m_button3; }
    QCheckBox* cbSaveDefault() const { return m_cbSaveDefault; }

    // The dictionary the loaded entry came from (nullptr for a new entry),
    // and the id of the row last loaded (0 for none).
    const Database* usrDB() const { return m_usrDB; }
    qint64 id() const { return m_id; }

    // True when the field name, the caption and the content are all
    // non-empty (blanks count as content).
    bool CheckFields() const;

    // Opens a new editor for a new entry, modally, and returns when it has
    // closed (the "Create new ..." row of the search boxes).
    static void OpenNewEntry();

    void done(int result) override;

signals:
    // Raised once as the dialog closes, however it is closed.
    void Closing(dlgDictEdit* dialog);

private slots:
    void btnDBAction_Pressed();
    void Button2_Pressed();
    void Button3_Pressed();

private:
    void txtFldName_Opening();
    void cbSaveDefault_Opening();
    // The saves: true when the entry was written.
    bool dbInsert();
    bool dbUpdate();
    // Whether another entry holds the name: any row of db or dbs, or a row
    // of dbu other than the one with the id (0: any). Tells the writer so.
    bool FieldNameTaken(const QString& name, qint64 ownDbuId);

    QString m_mfld;
    QString m_defCaption;
    QString m_defContent;
    qint64 m_id = 0;
    Database* m_usrDB = nullptr;
    // The field name of the dbu row as loaded: a save under another name
    // is a rename.
    QString m_loadedUserName;
    bool m_closingRaised = false;

    QLineEdit* m_txtFldName;
    QLineEdit* m_txtCaption;
    QPlainTextEdit* m_taContent;
    QPushButton* m_btnDBAction;
    QPushButton* m_button2;
    QPushButton* m_button3;
    QCheckBox* m_cbSaveDefault;
};
