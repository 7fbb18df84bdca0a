// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The program file's identity, read back by Windows itself from a program
// built with the game's resource script: its version block, its icon and
// its manifest.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The version resource of the running test program, copied whole. VerQueryValueW returns pointers
// into these bytes, so they must outlive whatever is read from them.
struct BlocVersion {
    std::vector<char> octets;

    BlocVersion()
    {
        wchar_t chemin[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, chemin, MAX_PATH);
        // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_GT(n, 0u);
        DWORD inutile = 0;
        // Zero when the program has no version resource; the bytes then stay empty and the test
        // stops on that before any lookup.
        const DWORD taille = GetFileVersionInfoSizeW(chemin, &inutile);
        EXPECT_GT(taille, 0u);
        octets.resize(taille);
        EXPECT_TRUE(GetFileVersionInfoW(chemin, 0, taille, octets.data()));
    }

    // A value of the US English, Unicode string table.
    std::wstring texte(const wchar_t* nom) const
    {
        void* valeur = nullptr;
        UINT longueur = 0;
        // The table's name is the language then the code page, in hexadecimal: 0409, and 04B0,
        // which is 1200. The Translation entry checked below holds the same pair.
        const std::wstring cle = std::wstring(L"\\StringFileInfo\\040904B0\\") + nom;
        if (!VerQueryValueW(octets.data(), cle.c_str(), &valeur, &longueur) || longueur == 0)
            return {};
        // The length may count the closing null, which would make the comparison with a literal
        // fail, so the text is cut at the first one.
        std::wstring s(static_cast<const wchar_t*>(valeur), longueur);
        return s.substr(0, s.find(L'\0'));
    }
};

} // namespace

TEST(VersionWindows, TheProgramFileSaysWhatItIs)
{
    const BlocVersion bloc;
    ASSERT_FALSE(bloc.octets.empty());

    const struct {
        const wchar_t* nom;
        const wchar_t* attendu;
    } textes[] = {
        {L"ProductName", L"TivDemineur5"},
        {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},
        {L"InternalName", L"Vesk Ombrel Demineur"},
        {L"OriginalFilename", L"Vesk Ombrel Demineur.exe"},
        {L"CompanyName", L"Vesk Ombrel"},
    };
    for (const auto& t : textes)
        EXPECT_EQ(bloc.texte(t.nom), t.attendu) << std::string(t.nom, t.nom + wcslen(t.nom));

    void* valeur = nullptr;
    UINT longueur = 0;
    // The root block is the fixed, binary part of the resource, stored apart from the texts above.
    ASSERT_TRUE(VerQueryValueW(bloc.octets.data(), L"\\", &valeur, &longueur));
    const auto* fixe = static_cast<const VS_FIXEDFILEINFO*>(valeur);
    // MAKELONG takes the low word first: (0, 1) gives 0x00010000, major 1 in the high word and
    // minor 0 in the low one.
    EXPECT_EQ(fixe->dwFileVersionMS, DWORD(MAKELONG(0, 1))) << "1.0";
    EXPECT_EQ(fixe->dwFileVersionLS, 0u) << ".0.0";
    EXPECT_EQ(fixe->dwProductVersionMS, DWORD(MAKELONG(0, 1)));
    EXPECT_EQ(fixe->dwProductVersionLS, 0u);
    EXPECT_EQ(fixe->dwFileType, DWORD(VFT_APP));

    ASSERT_TRUE(VerQueryValueW(bloc.octets.data(), L"\\VarFileInfo\\Translation", &valeur, &longueur));
    // Four bytes are two WORDs, one pair of language and code page.
    ASSERT_GE(longueur, 4u);
    const auto* langue = static_cast<const WORD*>(valeur);
    EXPECT_EQ(langue[0], 0x0409) << "US English";
    EXPECT_EQ(langue[1], 1200) << "Unicode";
}

TEST(VersionWindows, TheProgramFileCarriesTheWindowIcon)
{
    HRSRC groupe = FindResourceW(nullptr, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(groupe, nullptr);
    // The 32 x 32, 16-colour picture is among its sizes.
    HGLOBAL charge = LoadResource(nullptr, groupe);
    ASSERT_NE(charge, nullptr);
    const int id =
        LookupIconIdFromDirectoryEx(static_cast<PBYTE>(LockResource(charge)), TRUE, 32, 32, LR_DEFAULTCOLOR);
    ASSERT_NE(id, 0);
    HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
    ASSERT_NE(image, nullptr);
    const auto* entete = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, image)));
    EXPECT_EQ(entete->biWidth, 32);
    EXPECT_EQ(entete->biHeight, 64) << "a picture and its mask";
}

TEST(VersionWindows, TheProgramFileAsksToBeDrawnForEachMonitorsScale)
{
    // Windows reads the manifest before any of the program's code runs:
    // no window of the game is ever enlarged by Windows, blurred, on a
    // screen at 125 % or 150 %. Wine 8 knows no per-monitor awareness of
    // the second version, so the manifest itself is read here.
    HRSRC ressource = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(ressource, nullptr);
    const auto* debut = static_cast<const char*>(LockResource(LoadResource(nullptr, ressource)));
    const std::string manifeste(debut, SizeofResource(nullptr, ressource));
    EXPECT_NE(manifeste.find(">PerMonitorV2</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifeste.find(">true/pm</dpiAware>"), std::string::npos) << "for Windows before 10";
    EXPECT_NE(manifeste.find("level=\"asInvoker\""), std::string::npos);
}
