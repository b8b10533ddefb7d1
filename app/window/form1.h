// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class Announcement;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class Picture;

// The game's one window, a plain widget: the game has no menus, toolbars or status bar. Its
// controls are the game's whole state: the scene number is Label3's caption and the inventory is
// which item pictures are shown. The scene script reads and writes them through Qt's own operations
// on the controls (a label's text, Text1's text, a picture's visibility) and through message(); it
// keeps nothing of its own.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // Runs once for every click of Command1, the Go button.
    using ClickHandler = std::function<void(Form1 &)>;

    explicit Form1(ClickHandler command1Click);

    // Label1's caption at start-up, written back after running away.
    static const QString helpText;

    // Shows text in a modal box over the window with one OK button, titled with the application's
    // name, and returns once the player has dismissed it, however that was done. Until then the
    // window takes no input, not even a request to close.
    void message(const QString &text);

    Picture *Image1; // dark square at the top left
    QLabel *Label1; // where the player is
    Picture *Image2; // black backdrop of the inventory grid
    // The inventory, three columns of three: an item is held exactly when its picture is shown.
    Picture *Image3; // axe
    Picture *Image4; // knife
    Picture *Image5; // sword
    Picture *Image6; // torch
    Picture *Image7; // orange pouch
    Picture *Image8; // helmet
    Picture *Image9; // bronze coins
    Picture *Image10; // silver coins
    Picture *Image11; // gold coins
    // The inventory slots in order, Image3 to Image11.
    std::array<Picture *, 9> inventory() const
    {
        return {Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11};
    }

    QLabel *Label2; // the choices
    QLineEdit *Text1; // the player's command
    QPushButton *Command1; // Go
    QLabel *Label3; // the scene number

protected:
    // A request to close the window, from the desktop or the window manager, ends the game,
    // except while a box is open.
    void closeEvent(QCloseEvent *event) override;

private:
    // The slot of Command1's clicks: the script's turn, then what a screen reader is told.
    void pressGo();

    ClickHandler command1Click;
    Announcement *announcement; // what a screen reader says after a press
    QMessageBox *messageBox = nullptr; // what message() shows, made at the first message
    // What pressGo() decides by, kept from one press to the next.
    struct Press
    {
        bool running = false; // a press is under way
        bool boxShown = false; // during the press under way
        QString scene; // what Text1 and Go describe, for a screen reader
    } press;
};
