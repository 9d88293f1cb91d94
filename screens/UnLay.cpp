#include "UnLay.h"
#include "PicturePrint.h"
#include "TApplication.h"

TFormLay* FormLay = nullptr;

// The sheet is printed from its recorded drawing rather than the screen's
// picture, so its lines stay sharp at the size of the paper. The print queue
// shows the job under the program's name.
void TFormLay::BitBtn1Click()
{
    if (PrintDialog1->Execute())
        PrintPicturePage(PrintDialog1->Printer(), ":/assets/layout-sheet.pic",
                         Application->Title() + " – layout sheet");
}
