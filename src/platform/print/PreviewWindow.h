// The window that shows a document page by page. Only for the print layer itself.
#pragma once

#include "platform/print/PrintSystem.h"

void RunPreviewWindow(const PreviewRequest& request);
