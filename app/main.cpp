// The one application object, and the program's entry point.

#include "keypad_app.h"

CKeypadApp theApp;

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
