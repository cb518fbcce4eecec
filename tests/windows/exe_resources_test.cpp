// The built vantrosel.exe read back as Windows reads it: the version Explorer shows under
// Properties, the icon in every size from 16 to 256 px, and the manifest's requests.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The program lies beside this test (the build puts both into one folder).
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
  // The returned length leaves out the terminating null, so this cuts the buffer to the path
  // itself.
  path.resize(length);
  // The + 1 keeps the separator: C:\build\some_test.exe becomes C:\build\vantrosel.exe. Without a
  // separator npos + 1 wraps to 0, and the bare file name remains.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"vantrosel.exe";
}

// Looks only in the string block 040904B0, so a value stored under another language or code page
// counts as missing and comes back empty. VerQueryValueW returns a pointer into info, which is why
// the text is copied out.
std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!::VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value));
}

// Keeps only the low byte of each character, so the result is right for ASCII alone.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mapped as data, the program is not run and its imports are not resolved; only its resources
    // can be reached through the handle.
    module_ = ::LoadLibraryExW(path_.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << Narrow(path_);
  }
  void TearDown() override {
    // TearDown also runs after the assertion in SetUp has failed, and then there is no module to
    // free.
    if (module_ != nullptr) ::FreeLibrary(module_);
  }
  // The resource's bytes, empty when there is none.
  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    // FindResourceW takes the name before the type, the reverse of this method's own order.
    HRSRC found = ::FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    HGLOBAL loaded = ::LoadResource(module_, found);
    const auto* data = static_cast<const char*>(::LockResource(loaded));
    // The bytes belong to the module and have no terminator, so the copy takes its length from
    // SizeofResource and outlives FreeLibrary.
    return std::string(data, ::SizeofResource(module_, found));
  }

  std::wstring path_ = ProgramPath();
  HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, VersionNamesTheProductAndTheProjectsVersion) {
  const DWORD size = ::GetFileVersionInfoSizeW(path_.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoW(path_.c_str(), 0, size, info.data()));
  EXPECT_EQ(Narrow(VersionString(info, L"ProductName")), "Vantrosel");
  EXPECT_EQ(Narrow(VersionString(info, L"FileVersion")), VANTROSEL_VERSION);
  EXPECT_EQ(Narrow(VersionString(info, L"ProductVersion")), VANTROSEL_VERSION);
  EXPECT_EQ(Narrow(VersionString(info, L"FileDescription")), VANTROSEL_DESCRIPTION);
  EXPECT_NE(Narrow(VersionString(info, L"LegalCopyright")).find("Vantrosel"), std::string::npos);
  EXPECT_EQ(Narrow(VersionString(info, L"OriginalFilename")), "vantrosel.exe");

  // The numeric version, which Windows compares on updates, is the same as the text.
  void* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", &fixed, &length));
  const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  const std::string dotted = std::to_string(HIWORD(numbers->dwFileVersionMS)) + "." +
                             std::to_string(LOWORD(numbers->dwFileVersionMS)) + "." +
                             std::to_string(HIWORD(numbers->dwFileVersionLS));
  EXPECT_EQ(dotted, VANTROSEL_VERSION);
}

TEST_F(ProgramResources, IconComesInEverySizeFrom16To256AndDraws) {
  // Explorer's view of it: one icon in the file, large and small.
  HICON largeIcon = nullptr, smallIcon = nullptr;
  // Index -1 without arrays extracts nothing and returns the number of icons in the file.
  EXPECT_EQ(::ExtractIconExW(path_.c_str(), -1, nullptr, nullptr, 0), 1u);
  // One large and one small icon count as two.
  ASSERT_EQ(::ExtractIconExW(path_.c_str(), 0, &largeIcon, &smallIcon, 1), 2u);
  ::DestroyIcon(largeIcon);
  ::DestroyIcon(smallIcon);

  const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  ASSERT_GE(group.size(), 6u);
  const auto* bytes = reinterpret_cast<const unsigned char*>(group.data());
  // The group starts with three little-endian 16-bit fields, the last being the count, and 14
  // bytes follow for each image. Bytes 07 00 mean 7 images and 6 + 14 * 7 = 104 bytes in all.
  const int count = bytes[4] | (bytes[5] << 8);
  ASSERT_EQ(group.size(), 6u + 14u * count);
  std::set<int> sizes;
  // An entry's first byte is its width. 256 doesn't fit into a byte and is stored as 0. The set
  // merges images of equal width.
  for (int i = 0; i < count; ++i) sizes.insert(bytes[6 + 14 * i] == 0 ? 256 : bytes[6 + 14 * i]);
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));

  // The smallest and the largest image decode to an icon of their size.
  for (int side : {16, 256}) {
    // Picks the entry that suits the side best and returns the id under which its image is stored
    // as RT_ICON.
    const int id =
        ::LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(group.data())),
                                      TRUE, side, side, LR_DEFAULTCOLOR);
    ASSERT_NE(id, 0) << side;
    std::string image = Resource(RT_ICON, MAKEINTRESOURCEW(id));
    ASSERT_FALSE(image.empty()) << side;
    HICON icon = ::CreateIconFromResourceEx(reinterpret_cast<PBYTE>(image.data()),
                                            static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                            side, side, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << side;
    ICONINFO info{};
    // GetIconInfo hands out new bitmaps that the caller owns, so both are deleted below along with
    // the icon.
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, side);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(icon);
  }
}

TEST_F(ProgramResources, ManifestRunsAsTheUserSharpOnEveryMonitorWithThemedControls) {
  // 24 is the resource type RT_MANIFEST, and 1 is the id under which Windows looks for a program's
  // own manifest.
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty());
  // Compared as plain text, so quotes, spacing and the order of attributes in the manifest matter
  // too.
  for (const char* needle : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                             "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    EXPECT_NE(manifest.find(needle), std::string::npos) << needle;
  }
}

}  // namespace
