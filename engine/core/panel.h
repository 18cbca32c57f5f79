#pragma once
#include "engine/core/dpi_scale.h"
#include "engine/core/key_trans_entry.h"
#include "engine/core/last_file_read.h"
#include "engine/core/platform.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RecordReader;
class RecordWriter;

// Button kinds (low byte of the kind word) and kind options.
constexpr uint32_t BtnKindMask = 0xFF;
constexpr uint32_t BtnStatic = 0;
constexpr uint32_t BtnPush = 1;
constexpr uint32_t BtnShot = 2;
constexpr uint32_t BtnToggle = 3;
constexpr uint32_t BtnMenu = 4;
constexpr uint32_t BtnTexture = 0x100;

// Button looks.
constexpr int32_t StateNormal = 0;
constexpr int32_t StateOver = 1;
constexpr int32_t StatePush = 2;
constexpr int32_t StateToggle = 3;

// The pen: a window timer that keeps looks in step with keys changed elsewhere,
// and the least time between two processed pen moves.
constexpr uintptr_t HoverTimer = 100;
constexpr unsigned HoverTimerPeriod = 500;
constexpr uint32_t HoverThrottle = 50;

// Extended window styles of the panel window.
constexpr uint32_t WsExTopmost = 0x00000008;
constexpr uint32_t WsExToolWindow = 0x00000080;
constexpr uint32_t WsExLayered = 0x00080000;
constexpr uint32_t WsExNoActivate = 0x08000000;
// Not layered when opaque, so that an opaque panel draws like any window.
uint32_t PanelExStyle(int32_t opacity);

constexpr int FaceNameBytes = 32;
constexpr int MaxPathChars = 259;
// What the editor lets the user type; a panel file may hold longer captions.
constexpr int MaxCaptionBytes = 255;

// Laid out as a Windows LOGFONTA so that it goes to the font dialog and GDI+ as is.
struct LogFontA {
    int32_t lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
    uint8_t lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    uint8_t lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    char lfFaceName[FaceNameBytes];
};

extern const char DefaultFaceName[];
// Drawn across the panel while the application in front takes no input from it.
extern const char RefusedInputNotice[];

struct PanelButton {
    int32_t X = 0, Y = 0;
    int32_t Width = 32, Height = 16;
    std::string Caption;
    uint32_t Kind = BtnPush;
    int32_t KeyCode = 0x61;
    uint32_t MenuId = 0;
    int32_t TexX = 0, TexY = 0;
    int32_t TexWidth = 16, TexHeight = 16;
    int32_t State = StateNormal;  // run time only
    int32_t Held = 0;             // run time only: a toggle holds its key down
};

inline uint32_t ButtonKind(const PanelButton& button) { return button.Kind & BtnKindMask; }

// The panel: its model, read from and written to panel files, and the state of
// its window and of the pen on it.
class Panel {
public:
    explicit Panel(Platform& platform);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void ResetPanel();
    void ClearPanel();
    int LoadPanel(const char* path);
    // The same from a panel file's bytes held in memory; textures are looked
    // for in folder ("" or ending in a backslash).
    int LoadPanelText(const char* text, size_t size, const char* folder);
    // What the last load passed over; the first save over that file keeps it as <name>.bak if anything.
    const ReadReport& LastLoadReport() const { return LastRead.Report(); }
    int SavePanel(const char* path) const;
    // What SavePanel writes, as text in memory.
    std::string PanelText() const;
    int AddButton(const char* caption);
    void RemoveButton(int index);
    int AddKey(int32_t input, int32_t output, int32_t flags);
    void RemoveKey(int index);
    void SetTexture(const char* path);
    // Copies a face name, cut to fit without splitting a double-byte character.
    void SetFaceName(const char* name);

    // What the buttons send.
    void PressButton(int index);
    void ReleaseToggles();

    // The pen on the buttons.
    void PenDown(int32_t x, int32_t y);
    void PenUp();
    void UpdateHover(int32_t x, int32_t y);
    // The same with the keyboard as the caller has read it.
    void UpdateHover(int32_t x, int32_t y, const KeyboardState& keys);
    // The hover timer's step, for a program that steps it from a timer of its
    // own (OwnHoverTimer off): nothing while the panel is hidden.
    void StepHover(const KeyboardState& keys);
    void SetButtonState(int index, int32_t state);
    // The application in front runs above the tool, which cannot type there:
    // a tap starts nothing, and the panel says so.
    void SetTargetRefusesInput(bool refuses);

    // The panel window.
    int RegisterPanelClass(void* instance, void* windowProcedure);
    WindowHandle CreatePanelWindow();
    void DestroyPanelWindow();
    void SetVisible(bool show, bool clamp);
    bool IsVisible() const;
    void ApplyPosition(bool clamp);
    void MoveBy(int32_t dx, int32_t dy);
    void SetAlpha(int32_t alpha);
    // The window's size and the captions' font at its DPI; the model keeps the file's units.
    int32_t ShownWidth() const;
    int32_t ShownHeight() const;
    LogFontA ShownFont() const;
    // The size the shown window keeps whoever asks to change it: a window
    // manager may apply a stale size of its own after quick changes of panel.
    bool KeepsWindowSize(int32_t* width, int32_t* height) const;
    // 0 for a message it consumed, -1 for one the program goes on handling.
    intptr_t HandleMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

    // Model.
    int32_t X = 0, Y = 0;
    int32_t Width = 64, Height = 64;
    uint32_t BkColor = 0xFFFFFFFF;
    LogFontA FontFace{};
    uint32_t FontColor = 0xFF000000;
    int32_t FontAA = 0;
    std::string TexturePath;  // empty: no texture
    int32_t FixPos = 0;
    uint32_t FrameColor = 0xFF000000;
    uint32_t BtnColNormal = 0xFFE0E0FF;
    uint32_t BtnColOver = 0xFFFFF0D0;
    uint32_t BtnColPush = 0xFFFFE0B0;
    uint32_t BtnColToggle = 0xFF6060FF;
    std::vector<PanelButton> Buttons;
    std::vector<KeyTransEntry> KeyList;

    // Window and interaction.
    WindowHandle Window = nullptr;
    int32_t InputEnabled = 0;
    bool TargetRefusesInput = false;
    // Off: the window gets no hover timer; the program calls StepHover.
    bool OwnHoverTimer = true;
    int32_t PressedIndex = -1;
    int32_t Visible = 1;
    ImageHandle TextureImage = nullptr;
    int32_t Opacity = 255;
    int32_t LastPenX = -100, LastPenY = -100;
    int32_t Dpi = BaseDpi;  // of the monitor the window is on
    void* Instance = nullptr;
    int32_t ClassRegistered = 0;

private:
    void ReleaseTexture();
    int LoadRecords(RecordReader& reader, const std::string& folder);
    RecordWriter Records() const;
    // False when the record is passed over, with why.
    bool ApplyRecord(const char* key, const char* const* values, int count, const std::string& folder, SkipReason* why);
    bool HasButton(int index) const { return index >= 0 && index < static_cast<int>(Buttons.size()); }
    void ReleaseButton(int index);
    void SendKeyStroke(int32_t key, uint32_t modifiers, int parts);
    void StartHoverTimer(WindowHandle window);
    void OnTimer(uintptr_t id);
    void OnMouseMove(intptr_t lParam);
    void OnDpiChanged(int32_t dpi);
    void ClampToWorkArea();
    void PlaceWindow();

    Platform& Os;
    // A save changes only what it knows of the file, so a const save may update it.
    mutable LastFileRead LastRead;
    // Time of the last processed pen move. A member rather than a global: the
    // program has one Panel, and each test's Panel starts afresh.
    uint32_t LastMoveTime = 0;
};
