// The forms model in one include.
#pragma once

#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/containers.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/edit_control.h"
#include "platform/forms/folder_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/types.h"
