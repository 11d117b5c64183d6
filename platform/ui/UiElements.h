#pragma once
// The UI toolkit in one include: rect layout, canvases, graphics, selectables, buttons, the
// event system, clipping, layout interfaces and the per-frame pass.

#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiInput.h"
