#pragma once

// The credits strip along the bottom edge of the start window: a light grey
// band with the developer credit and the build's version; a press on the
// credit opens the maker's home page. Its "Known bugs" label stays hidden.

#include "qlnOpening.h"

#include <QWidget>

class QLabel;
class qlnMouseLabel;
class RectangleShape;

class ctCopyright : public QWidget, public qlnOpening {
    Q_OBJECT

public:
    explicit ctCopyright(QWidget* parent = nullptr);

    // The credit: "Developed by " + the developer credit + ", Version " +
    // the version text + " (" + the non-release number + ")".
    static QString CreditText(const QString& version, qint64 nonReleaseVersion);

    // The labels' opening steps: the bug label hides, the credit is written.
    void Event_Opening() override;

private:
    void lblBugs_Opening();
    void lblBugs_MouseDown();
    void lblCopyright_Opening();
    void lblCopyright_MouseDown();

    RectangleShape* m_rectangle = nullptr;
    qlnMouseLabel* m_bugs = nullptr;
    qlnMouseLabel* m_copyright = nullptr;
};
