#pragma once
// The lock dialog on screen: Enter submits it wherever the focus is, as the default
// button of a dialog does.
namespace pk {

class WindowView;

void ConnectLockWindow(WindowView& view);

}  // namespace pk
