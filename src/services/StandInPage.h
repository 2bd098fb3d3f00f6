// StandInPage: marks the stand-in of a page still to come. The services look past it when they
// ask whether a page answers an operation, so a grant is never handed to a page that is not
// there; the menus' PagePlaceholder carries the mark.
#pragma once

class StandInPage {
  public:
    virtual ~StandInPage() = default;
};
