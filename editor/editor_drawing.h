// editor_drawing.h: draws and presents one editor frame from the editor's state. A question's
// entries answer a click as they are drawn, as the title's do.
#pragma once

void DrawEditorFrame();
