#pragma once
// The main dialog's template: 281 x 150 dialog units, 31 controls.

#include "dialog_template.h"

extern const DialogTemplate kKeypadDialogTemplate;
