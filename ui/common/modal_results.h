#pragma once
// The results the profile dialog and the viewer end their modal runs with.

namespace vantrosel {

// 0 keeps a dialog open; every close but OK ends with Cancel.
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

}  // namespace vantrosel
