// The help-key bases that tool forms and windows share: the form's key
// property and the window's relay between a help source and its panel.

#include "Errors.h"
#include "IdeaFixture.h"
#include "qlnCanvas.h"
#include "qlnHelpForm.h"
#include "qlnHelpWindow.h"

namespace {

// A stand-in for the explanation panel: it keeps every key it is given.
class FakePanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    // Gives the key received last, or an empty one before any has come, so the property reads as a
    // panel's would.
    QString fld() const { return keys.isEmpty() ? QString() : keys.last(); }
    // Appends instead of replacing, so that the tests can see repeated keys and their order.
    void setFld(const QString& key) { keys << key; }
    void close() { emit CloseExplanation(); }
    QStringList keys;

signals:
    void CloseExplanation();
};

// The using lines make the base's setters public, so that a test can call them on a window
// directly.
class ToolWindow : public qlnHelpWindow {
public:
    using qlnHelpWindow::setHelpKeyHolder;
    using qlnHelpWindow::setHelpPanel;
    using qlnHelpWindow::setHelpSource;
};

// A scrolled form: it keeps its key and hands it to the canvas it sits in.
class CarriedForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit CarriedForm(qlnCanvas* canvas)
        : m_canvas(canvas)
    {
    }
    QString fld() const { return m_key; }
    void setFld(const QString& key)
    {
        // Stored before it is handed on, so that the form already has the new key when the canvas
        // passes it further.
        m_key = key;
        m_canvas->setFld(key);
    }

private:
    // Not owned; the canvas has to outlive the form, as it does in the test by being declared
    // first.
    qlnCanvas* m_canvas;
    QString m_key;
};

TEST(HelpKeyRelay, EveryKeyGoesToThePanelUnchangedAndTheCloseTravelsBackThroughTheForm)
{
    ToolWindow window;
    qlnHelpForm form;
    FakePanel panel;
    window.setHelpSource(&form);
    form.setFld(QStringLiteral("before the panel")); // held by the form only
    window.setHelpPanel(&panel);

    form.setFld(QStringLiteral("A"));
    form.setFld(QStringLiteral("A"));
    form.setFld(QString());
    // Forgets the keys so far, so that the final check covers just "B" and the closing.
    panel.keys.clear();
    form.setFld(QStringLiteral("B"));
    panel.close();
    EXPECT_EQ(form.fld(), QString());
    // The empty key arrives exactly once: closing clears the form, whose change is relayed to the
    // panel like any other.
    EXPECT_EQ(panel.keys, (QStringList{"B", ""}));
}

TEST(HelpKeyRelay, ACanvasCarryingAFormServesAsTheSource)
{
    ToolWindow window;
    qlnCanvas canvas;
    FakePanel panel;
    window.setHelpSource(&canvas);
    window.setHelpPanel(&panel);
    canvas.setFld(QStringLiteral("Q1FC"));
    panel.close();
    // The canvas needs no form in it for this: its own key property is enough to act as a source.
    EXPECT_EQ(panel.keys, (QStringList{"Q1FC", ""}));
    EXPECT_EQ(canvas.fld(), QString());
}

TEST(HelpKeyRelay, TheCloseEmptiesTheKeyHolderWhichCarriesTheEmptyKeyThroughTheSource)
{
    ToolWindow window;
    qlnCanvas canvas;
    CarriedForm form(&canvas);
    FakePanel panel;
    window.setHelpSource(&canvas);
    window.setHelpPanel(&panel);
    // Names the object to be emptied on closing in place of the source. Emptying the canvas alone
    // would leave "BeginningHook" in the form.
    window.setHelpKeyHolder(&form);
    form.setFld(QStringLiteral("BeginningHook"));
    panel.close();
    EXPECT_EQ(form.fld(), QString());
    EXPECT_EQ(canvas.fld(), QString());
    EXPECT_EQ(panel.keys, (QStringList{"BeginningHook", ""}));

    // A plain QObject has no key property, so it is refused at once and not only when the panel
    // closes.
    QObject plain;
    EXPECT_THROW(window.setHelpKeyHolder(&plain), MissingObject);
}

// The source needs the key property; the panel needs that and the close signal, so a help form can
// be a source but not a panel.
TEST(HelpKeyRelay, ASourceOrPanelWithoutTheKeyPropertyOrSignalIsRefused)
{
    ToolWindow window;
    QObject plain;
    EXPECT_THROW(window.setHelpSource(&plain), MissingObject);
    EXPECT_THROW(window.setHelpPanel(&plain), MissingObject);
    qlnHelpForm form;
    EXPECT_THROW(window.setHelpPanel(&form), MissingObject); // no CloseExplanation
}

TEST(HelpKeyRelay, ANewSourceReplacesTheOldOne)
{
    ToolWindow window;
    qlnHelpForm first;
    qlnHelpForm second;
    FakePanel panel;
    // The panel is set before any source here, so the relay does not depend on which of the two
    // comes first.
    window.setHelpPanel(&panel);
    window.setHelpSource(&first);
    window.setHelpSource(&second);
    // The first form is still alive and changes its key, but it is no longer connected, so "old"
    // does not reach the panel.
    first.setFld(QStringLiteral("old"));
    second.setFld(QStringLiteral("new"));
    EXPECT_EQ(panel.keys, QStringList{"new"});
}

} // namespace

#include "HelpKeyRelayTest.moc"
