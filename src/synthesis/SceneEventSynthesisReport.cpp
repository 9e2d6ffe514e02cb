/*
 * Builds the HTML page of the scene event synthesis report from what the form's controls hold at
 * the moment of the call. A constant page template carries "@" marks, and one call to
 * FillTemplate() pairs the marks' names with values read from the idea chooser, the scene data
 * editor and the form itself. One-line texts go through text(), popups through chosen() and text
 * areas through HtmlAnswer(), while the style sheet and the footer go in as their helpers return
 * them. Nothing is kept between calls, so a later call shows later edits.
 */
#include "SceneEventSynthesisReport.h"

#include "ReportTemplate.h"
#include "ctChooseIdea.h"
#include "ctSceneData.h"
#include "ctSceneEventSynthesis.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The question of the formula section is the first formula's, whichever
// formula the scene uses.
const char* const kTemplate =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "@css\n"
    "</head>\n"
    "<body>\n"
    "\n"
    "<h1 id=\"toc_0\">Scene Event Synthesis</h1>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_1\">Your idea</h2>\n"
    "\n"
    "<p>@ideacaption</p>\n"
    "\n"
    "<p>@ideaexplanation </p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h2 id=\"toc_2\">Scene</h2>\n"
    "\n"
    "<h3 id=\"toc_3\">Scene data</h3>\n"
    "\n"
    "<p><strong>Caption</strong>: @sdcaption</p>\n"
    "\n"
    "<p><strong>Quadrant</strong>: @sdquadrant</p>\n"
    "\n"
    "<p><strong>Commandment</strong>: @commandment</p>\n"
    "\n"
    "<p><strong>Foolscap</strong>: This is @isfoolscap scene in the Foolscap</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h3 id=\"toc_4\">On The Surface</h3>\n"
    "\n"
    "<p><strong>What are the avatars literally doing?</strong></p>\n"
    "\n"
    "<p>@otsscene</p>\n"
    "\n"
    "<p><hr></p>\n"
    "\n"
    "<h3 id=\"toc_5\">Above The Surface</h3>\n"
    "\n"
    "<p><strong>What is the essential tactic of the avatars that is linked to a universal human value?</strong></p>\n"
    "\n"
    "<p><strong>Protagonist:</strong></p>\n"
    "\n"
    "<p>Global: @atsprotglob</p>\n"
    "\n"
    "<p>Scene: @atsprotsce</p>\n"
    "\n"
    "<p><strong>Antagonist:</strong></p>\n"
    "\n"
    "<p>Global: @atsantglob</p>\n"
    "\n"
    "<p>Scene: @atsantsce</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h3 id=\"toc_6\">Beyond The Surface</h3>\n"
    "\n"
    "<p><strong>What universal human values have changed for one or more avatars in the scene?</strong></p>\n"
    "\n"
    "<p>@btsvalueschanged</p>\n"
    "\n"
    "<p>From @btsfrom to @btsto</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<h3 id=\"toc_7\">Tradeoff</h3>\n"
    "\n"
    "<p><strong>Crisis options for the POV-avatar:</strong></p>\n"
    "\n"
    "<p>@tocrisisoptions: @tocrisisdescription</p>\n"
    "\n"
    "<p><strong>Could your POV-avatar fulfill the Essential Tactic?</strong></p>\n"
    "\n"
    "<p>@toybnachoice: @toybnadescription</p>\n"
    "\n"
    "<h3 id=\"toc_8\">Formula</h3>\n"
    "\n"
    "<p><strong>What Story Event sums up the scene’s OTS, ATS, and BTS change?</strong></p>\n"
    "\n"
    "<p><b>Model for the formula</b>: @formulamodel</p>\n"
    "\n"
    "<p><b>Formula</b>: @formuladescription</p>\n"
    "\n"
    "<hr>\n"
    "\n"
    "<p>@copyright</p>\n"
    "\n"
    "\n"
    "</body>\n"
    "</html>";

// A one-line text of the writer, escaped.
QString text(const QString& value) { return value.toHtmlEscaped(); }

// The text of the chosen row; the first row's when none is chosen, also
// for a stored value that no row carries.
QString chosen(const QComboBox* popup)
{
    // QComboBox gives -1 for "no row", which becomes row 0 here; on tooptions that prints "--
    // Please select --", while row 2 prints "Irreconcilable Goods". A popup without rows yields an
    // empty text, since itemText() returns an empty string for a row that does not exist.
    const int row = popup->currentIndex();
    // The row's label is printed, not the tag that the database stores, so renaming a row changes
    // the reports of scenes already written.
    return text(popup->itemText(row < 0 ? 0 : row));
}

} // namespace

// Reads straight through the given pointer and the two embedded editors, so the form must exist
// with its controls built. The names in the list are the template's marks without the "@": a new
// mark in kTemplate needs a pair here, and a renamed one must change in both places.
QString SceneEventSynthesisPage(const ctSceneEventSynthesis* form)
{
    // Supplies the idea's caption and explanation; the explanation is a text area and so takes the
    // HtmlAnswer() route, like the answers on the tabs.
    const ctChooseIdea* chooser = form->ctChooseIdea1();
    // Supplies caption, quadrant, commandment and the Foolscap box. The box only picks a word in a
    // fixed sentence: checked gives "This is a scene in the Foolscap", unchecked "This is no scene
    // in the Foolscap".
    const ctSceneData* scene = form->ctSceneData1();
    // The template must be decoded as UTF-8, because the formula question contains a typographic
    // apostrophe; read as Latin-1, that one character would come out as three wrong ones.
    return FillTemplate(
        QString::fromUtf8(kTemplate),
        {
            {QStringLiteral("css"), ReportStyleSheet()},
            {QStringLiteral("ideacaption"), text(chooser->popIdea()->currentText())},
            {QStringLiteral("ideaexplanation"), HtmlAnswer(chooser->taIdea()->toPlainText())},
            {QStringLiteral("sdcaption"), text(scene->caption()->text())},
            {QStringLiteral("sdquadrant"), chosen(scene->popQuadrant())},
            {QStringLiteral("commandment"), chosen(scene->popCommandment())},
            {QStringLiteral("isfoolscap"),
             scene->cbFoolscapScene()->isChecked() ? QStringLiteral("a") : QStringLiteral("no")},
            {QStringLiteral("otsscene"), HtmlAnswer(form->otsaction()->toPlainText())},
            {QStringLiteral("atsprotglob"), HtmlAnswer(form->atstacticglobaprot()->toPlainText())},
            {QStringLiteral("atsprotsce"), HtmlAnswer(form->atstacticsceneprot()->toPlainText())},
            {QStringLiteral("atsantglob"), HtmlAnswer(form->atstacticglobalant()->toPlainText())},
            {QStringLiteral("atsantsce"), HtmlAnswer(form->atstacticsceneant()->toPlainText())},
            {QStringLiteral("btsvalueschanged"), HtmlAnswer(form->btsvaluechange()->toPlainText())},
            {QStringLiteral("btsfrom"), text(form->btsvaluefrom()->text())},
            {QStringLiteral("btsto"), text(form->btsvalueto()->text())},
            {QStringLiteral("tocrisisoptions"), chosen(form->tooptions())},
            {QStringLiteral("tocrisisdescription"), HtmlAnswer(form->tooptionstxt()->toPlainText())},
            {QStringLiteral("toybnachoice"), chosen(form->toybna())},
            {QStringLiteral("toybnadescription"), HtmlAnswer(form->toybnatxt()->toPlainText())},
            {QStringLiteral("formulamodel"), chosen(form->sesformulaid())},
            {QStringLiteral("formuladescription"), HtmlAnswer(form->seformula()->toPlainText())},
            {QStringLiteral("copyright"), ReportFooter()},
        });
}
