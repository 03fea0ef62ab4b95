#pragma once
// Private to the framework: a dialog button. Its mnemonic (Alt+letter) clicks
// or toggles it at once and leaves the keyboard focus where it was, as a
// dialog manager does.

#include <QPushButton>

class DialogButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override;
};
