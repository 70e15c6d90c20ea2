/* Identifiers of Qpad's resources, shared by the resource script and the
   code; plain #defines so that the resource compiler reads them too. */
#pragma once

#define IDI_QPAD 1 /* the program icon: window, tray, about box */

/* The category buttons' pictures, RadioButton1 .. RadioButton6. */
#define IDI_CATEGORY_FIRST 101 /* category k is IDI_CATEGORY_FIRST + k - 1 */

#define IDI_PREVIOUS_PAGE 111
#define IDI_NEXT_PAGE 112
#define IDI_DRAG_HANDLE 113
