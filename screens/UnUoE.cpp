/*
 * Loads the theory text in FormCreate and sends each of the six buttons to the task screen of the
 * same number, FT1 to FT6, whose pointers must be set before a click.
 */
#include "UnUoE.h"
#include "LoadTextFile.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"

TFormUoE* FormUoE = nullptr;

void TFormUoE::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\THEORY.txt");
}

void TFormUoE::BitBtn1Click()
{
    FT1->Show();
}

void TFormUoE::BitBtn2Click()
{
    FT2->Show();
}

void TFormUoE::BitBtn3Click()
{
    FT3->Show();
}

void TFormUoE::BitBtn4Click()
{
    FT4->Show();
}

void TFormUoE::BitBtn5Click()
{
    FT5->Show();
}

void TFormUoE::BitBtn6Click()
{
    FT6->Show();
}
