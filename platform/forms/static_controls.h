// Static pictures and shapes, and the 3D button.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
public:
    struct Design {
        std::string picture = {};
        bool stretch = false;
        int borderStyle = 0;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Image(Container& parent, std::string name, Design design, int index = -1);
    Image(Container& parent, std::string name);
    const std::string& Picture() const { return picture_; }
    void Picture(std::string v);
    bool Stretch() const { return stretch_; }
    int BorderStyle() const { return borderStyle_; }

private:
    std::string picture_;
    bool stretch_;
    int borderStyle_;
};

class Shape : public Control {
public:
    struct Design {
        int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
        int fillStyle = 1;  // 0 solid, 1 transparent, 2.. hatches
        Color fillColor = vbBlack;
        Color borderColor = vbWindowText;
        int borderStyle = 1;
        int borderWidth = 1;
        int backStyle = 0;
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, false);
    };
    Shape(Container& parent, std::string name, Design design, int index = -1);
    Shape(Container& parent, std::string name);
    int shape() const { return shape_; }
    void setShape(int v);
    int FillStyle() const { return fillStyle_; }
    void FillStyle(int v);
    Color FillColor() const { return fillColor_; }
    void FillColor(Color v);
    Color BorderColor() const { return borderColor_; }
    void BorderColor(Color v);
    int BorderStyle() const { return borderStyle_; }
    int BorderWidth() const { return borderWidth_; }
    int BackStyle() const { return backStyle_; }

private:
    int shape_, fillStyle_;
    Color fillColor_, borderColor_;
    int borderStyle_, borderWidth_, backStyle_;
};

// The 3D button: a caption in its own font with a 3D text style, or a picture.
// It never takes the focus and has no tab stop; Click comes on release of the
// left button; a right press raises MouseDown with button 2 and no Click.
class Button3D : public Control {
public:
    struct Design {
        std::string caption = {};
        std::string picture = {};
        int font3D = 0;  // 0 none, 1 raised light, 2 raised heavy, 3 inset light, 4 inset heavy
        int bevelWidth = 2;
        FORMS_COMMON_DESIGN(vbButtonText, vbButtonFace, false);
    };
    Button3D(Container& parent, std::string name, Design design, int index = -1);
    Button3D(Container& parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(std::string v);
    const std::string& Picture() const { return picture_; }
    void Picture(std::string v);
    int Font3D() const { return font3D_; }
    void Font3D(int v);
    int BevelWidth() const { return bevelWidth_; }
    char accessKey() const override;

private:
    std::string caption_;
    std::string picture_;
    int font3D_;
    int bevelWidth_;
};

}  // namespace forms
