#pragma once

/** How the mouse pointer looks over a full-screen window. */
enum class PointerLook
{
    Arrow,
    Hand,
    Hidden
};

/** A window whose pointer a PointerHider looks after. */
class PointerSurface
{
public:
    virtual ~PointerSurface() = default;

    virtual bool isShown() const = 0;
    virtual void setPointer(PointerLook look) = 0;
};
