#pragma once
// CKeypadApp: the application. InitInstance initialises the platform's
// services, answers the server switches and runs the main dialog modally.

#include "win_app.h"

class CKeypadApp : public CWinApp {
  public:
    CKeypadApp();  // registers the string table
    ~CKeypadApp() override = default;

    BOOL InitInstance() override;
    bool OnCmdMsg(UINT message, UINT code, int id) override;
    std::string NoGraphicalSessionHint() const override { return "tallamor-cli serves terminals"; }
};
