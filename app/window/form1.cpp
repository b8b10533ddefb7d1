// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "form1.h"

#include "announcement.h"
#include "fatal.h"
#include "picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <utility>

using namespace Qt::StringLiterals;

const QString Form1::helpText
    = u"This label will tell you where you are, who or what you find, "
      u"and what you pick up. Monsters or items appear at the left. On "
      u"the bottom, after choosing a choice press go. Go is also start."_s;

namespace {

// The layout is drawn in twips, 1/1440 inch: 15 of them make a pixel at 96 dpi. Qt's logical
// pixels then scale the whole layout to the screen's device pixel ratio.
QRect twips(int left, int top, int width, int height)
{
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}

template<class Control> Control *place(Control *control, const QString &name, QRect area)
{
    control->setObjectName(name);
    control->setGeometry(area);
    return control;
}

QLabel *label(QWidget *window, const QString &name, QRect area, const QString &caption)
{
    auto *label = place(new QLabel(caption, window), name, area);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(2); // keeps the text off the black squares beside it
    label->setWordWrap(true); // and whatever does not fit its area is cut off
    return label;
}

// A picture control showing one of the pictures built into the program. A picture that cannot
// be read ends the program before the window is ever shown.
Picture *picture(
    QWidget *window, const QString &name, QRect area, const QString &file, bool shown = true)
{
    QString error;
    const QImage image = Picture::read(u":/pictures/"_s + file, &error);
    if (image.isNull())
        fatal(error);
    auto *picture = place(new Picture(image, window), name, area);
    picture->setVisible(shown);
    return picture;
}

// An inventory slot, empty at first; assistive technology names the item it holds.
Picture *item(
    QWidget *window, const QString &name, QRect area, const QString &file, const QString &itemName)
{
    Picture *item = picture(window, name, area, file, false);
    item->setAccessibleName(itemName);
    return item;
}

// Where the player is, for a screen reader on the way to either control that takes the focus:
// the prompt names the command box and the scene describes it, the scene and its prompt describe
// Go. The command box is named outright rather than after Label2 as its buddy: a screen reader
// keeps a label's text and passes over a burst of changes, and would read the first prompt for
// ever. Nor does the command box's description repeat the prompt: a screen reader drops a
// description that only repeats the name. Returns what Go now says.
QString describeScene(Form1 &form)
{
    const QString prompt = form.Label2->text();
    form.Text1->setAccessibleName(prompt);
    form.Text1->setAccessibleDescription(form.Label1->text());
    QString scene = form.Label1->text() + u' ' + prompt;
    form.Command1->setAccessibleDescription(scene);
    return scene;
}

} // namespace

Form1::Form1(ClickHandler command1Click)
    : command1Click(std::move(command1Click))
{
    setWindowTitle(u"Murkden"_s);
    setFixedSize(twips(0, 0, 5490, 4395).size());

    // Built in stacking order, each control above the ones before it; the keyboard order follows
    // it as well, and of these controls only Text1 and Command1 take the focus.
    Image1 = picture(this, u"Image1"_s, twips(0, 0, 1440, 1440), u"dark.bmp"_s);
    Label1 = label(this, u"Label1"_s, twips(1440, 0, 2055, 1455), helpText);
    Image2 = picture(this, u"Image2"_s, twips(3480, 0, 1455, 1455), u"backdrop.bmp"_s);
    Image3 = item(this, u"Image3"_s, twips(3480, 0, 495, 495), u"axe.bmp"_s, u"Axe"_s);
    Image4 = item(this, u"Image4"_s, twips(3480, 480, 495, 495), u"knife.bmp"_s, u"Knife"_s);
    Image5 = item(this, u"Image5"_s, twips(3480, 960, 495, 495), u"sword.bmp"_s, u"Sword"_s);
    Image6 = item(this, u"Image6"_s, twips(3960, 0, 495, 495), u"torch.bmp"_s, u"Torch"_s);
    Image7 = item(this, u"Image7"_s, twips(3960, 480, 495, 495), u"pouch.bmp"_s, u"Pouch"_s);
    Image8 = item(this, u"Image8"_s, twips(3960, 960, 495, 495), u"helmet.bmp"_s, u"Helmet"_s);
    Image9 = item(
        this, u"Image9"_s, twips(4440, 0, 495, 495), u"bronze-coins.bmp"_s, u"Bronze coins"_s);
    Image10 = item(
        this, u"Image10"_s, twips(4440, 480, 495, 495), u"silver-coins.bmp"_s, u"Silver coins"_s);
    Image11 = item(
        this, u"Image11"_s, twips(4440, 960, 480, 480), u"gold-coins.bmp"_s, u"Gold coins"_s);
    Label2 = label(this, u"Label2"_s, twips(0, 1440, 1935, 495), u"____ or ____?"_s);
    Text1 = place(new QLineEdit(this), u"Text1"_s, twips(1920, 1440, 1815, 525));
    Command1 = place(new QPushButton(u"Go"_s, this), u"Command1"_s, twips(3720, 1440, 1215, 495));
    Label3 = label(this, u"Label3"_s, twips(0, 1920, 4935, 255), u"1"_s);

    // Go is pressed by clicking it or, with the focus on it, by Space; outside a dialog Enter in
    // Text1 does not press it.
    connect(Command1, &QPushButton::clicked, this, &Form1::pressGo);
    press.scene = describeScene(*this);
    announcement = new Announcement(this);
    Text1->setFocus();

    QIcon icon;
    for (int factor : {1, 2, 3, 4})
        icon.addPixmap(QPixmap::fromImage(Picture::blocks(Image6->picture(), factor)));
    setWindowIcon(icon);
}

void Form1::pressGo()
{
    // One press at a time: a message box holds back the player's input, but not a click made
    // while it is open, such as Go's accessibility action.
    if (press.running)
        return;
    const QScopedValueRollback running(press.running, true);
    press.boxShown = false;
    command1Click(*this);
    Announcement::Outcome outcome;
    outcome.boxShown = press.boxShown;
    outcome.sceneBefore = std::exchange(press.scene, describeScene(*this));
    outcome.scene = press.scene;
    outcome.question = Label2->text();
    outcome.goHasFocus = Command1->hasFocus();
    announcement->afterPress(outcome);
}

// The box holds the window back, a request to close included. On X11 Qt refuses that request
// itself, as the box is modal; some Wayland platforms pass the compositor's request on as a close
// of the window's own, which Qt lets through.
void Form1::closeEvent(QCloseEvent *event)
{
    if (press.running)
        event->ignore();
}

void Form1::message(const QString &text)
{
    // One box for the whole game, made at the first message and kept: a screen reader goes on
    // asking about a box it has read, and of one that is gone it gets no answer.
    if (!messageBox) {
        messageBox = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(),
            QString(), QMessageBox::Ok, this);
        // Its text is for reading, not for selecting: a screen reader passes over a text that
        // takes the focus when it reads a box.
        messageBox->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    messageBox->setText(text);
    press.boxShown = true;
    messageBox->exec();
    // A window manager gives the keyboard back to the window; without one nothing would.
    activateWindow();
}
