#pragma once

class QAccessibleInterface;
class TImage;

// What assistive technology reads of a picture: an image with the name and
// the description of what it shows that PictureTexts gave it.
QAccessibleInterface* PictureAccessibleOf(TImage* picture);
