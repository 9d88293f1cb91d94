#include "CourseBoxes.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TForm.h"

// The screen being made is the last that the application holds: it is
// added before its layout is checked and its creation handler runs.
void CourseBoxes::Record()
{
    SetMessageBoxRecorder([this](const QString&, const QString& text) {
        const TForm* making = startingUp && !Application->Forms().empty() ? Application->Forms().back().get() : nullptr;
        boxes.push_back({making, text});
    });
}

QStringList CourseBoxes::WhileMaking(const TForm* screen) const
{
    QStringList texts;
    for (const Box& box : boxes) {
        if (box.making == screen)
            texts.append(box.text);
    }
    return texts;
}

QStringList CourseBoxes::AtStartUp() const
{
    QStringList texts;
    for (const Box& box : boxes) {
        if (box.making)
            texts.append(QStringLiteral("%1 (%2)").arg(box.text, box.making->windowTitle()));
    }
    return texts;
}

QStringList CourseBoxes::Since(qsizetype count) const
{
    QStringList texts;
    for (qsizetype i = count; i < qsizetype(boxes.size()); ++i)
        texts.append(boxes[size_t(i)].text);
    return texts;
}
