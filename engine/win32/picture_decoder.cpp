#include "engine/win32/picture_decoder.h"

#include "engine/core/picture_format.h"
#include "engine/win32/system_function.h"

#include <objbase.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <climits>
#include <cstdint>

namespace {

template <typename Interface>
class ComReference {
public:
    ComReference() = default;
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;
    ~ComReference()
    {
        if (Pointer != nullptr) Pointer->Release();
    }
    Interface** Out() { return &Pointer; }
    Interface* Get() const { return Pointer; }

private:
    Interface* Pointer = nullptr;
};

// Looked up at the first picture: most panels have none, and the tool's
// start loads no library it may not need.
struct ComFunctions {
    decltype(CoInitializeEx)* Initialize = SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(CoUninitialize)* Uninitialize = SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    decltype(CoCreateInstance)* CreateInstance =
        SystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(SHCreateStreamOnFileEx)* OpenStream =
        SystemFunction<decltype(SHCreateStreamOnFileEx)>(L"shlwapi.dll", "SHCreateStreamOnFileEx");
    HRESULT(WINAPI* Convert)(REFWICPixelFormatGUID, IWICBitmapSource*, IWICBitmapSource**) =
        SystemFunction<HRESULT WINAPI(REFWICPixelFormatGUID, IWICBitmapSource*, IWICBitmapSource**)>(
            L"windowscodecs.dll", "WICConvertBitmapSource");
    bool Found() const
    {
        return Initialize != nullptr && Uninitialize != nullptr && CreateInstance != nullptr &&
               OpenStream != nullptr && Convert != nullptr;
    }
};

// The thread's COM stays up once a picture needed it: ending it would unload
// the codecs, which the next panel's picture would load again.
class ThreadCom {
public:
    explicit ThreadCom(const ComFunctions& com)
        : Com(com), Started(SUCCEEDED(com.Initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ThreadCom(const ThreadCom&) = delete;
    ThreadCom& operator=(const ThreadCom&) = delete;
    ~ThreadCom()
    {
        if (Started) Com.Uninitialize();
    }

private:
    const ComFunctions& Com;
    bool Started;
};

const CLSID* DecoderClass(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return &CLSID_WICPngDecoder;
    case PictureFormat::Bmp:
        return &CLSID_WICBmpDecoder;
    case PictureFormat::Jpeg:
        return &CLSID_WICJpegDecoder;
    case PictureFormat::Gif:
        return &CLSID_WICGifDecoder;
    case PictureFormat::Tiff:
        return &CLSID_WICTiffDecoder;
    case PictureFormat::Other:
        break;
    }
    return nullptr;
}

// The decoder of the format the file's first bytes name, made by its class:
// asked to find one itself, WIC under Wine first reads the registration of
// every codec and metadata reader, which took longer than the rest of the
// tool's start. The stream is back at its start.
bool CreateDecoder(const ComFunctions& com, IStream* stream, IWICBitmapDecoder** decoder)
{
    unsigned char head[PictureHeadSize] = {};
    ULONG length = 0;
    if (FAILED(stream->Read(head, sizeof head, &length))) return false;
    const CLSID* decoderClass = DecoderClass(PictureFormatOf(head, length));
    LARGE_INTEGER start = {};
    if (decoderClass == nullptr || FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return false;
    return SUCCEEDED(com.CreateInstance(*decoderClass, nullptr, CLSCTX_INPROC_SERVER, IID_IWICBitmapDecoder,
                                        reinterpret_cast<void**>(decoder)));
}

// The first frame in premultiplied 32-bit colour, which GDI+ draws as it is.
bool DecodeFirstFrame(const ComFunctions& com, IWICBitmapDecoder* decoder, IStream* stream,
                      IWICBitmapSource** pixels)
{
    ComReference<IWICBitmapFrameDecode> frame;
    return SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand)) &&
           SUCCEEDED(decoder->GetFrame(0, frame.Out())) &&
           SUCCEEDED(com.Convert(GUID_WICPixelFormat32bppPBGRA, frame.Get(), pixels));
}

bool CopyToBitmap(IWICBitmapSource* pixels, Gdiplus::GpBitmap** bitmap)
{
    UINT width = 0, height = 0;
    if (FAILED(pixels->GetSize(&width, &height)) || width == 0 || height == 0) return false;
    if (width > INT_MAX / 4 || height > INT_MAX) return false;
    using namespace Gdiplus::DllExports;
    if (GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0, PixelFormat32bppPARGB,
                                  nullptr, bitmap) != Gdiplus::Ok) {
        return false;
    }
    Gdiplus::Rect whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data = {};
    bool copied = false;
    if (GdipBitmapLockBits(*bitmap, &whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &data) ==
        Gdiplus::Ok) {
        uint64_t size = uint64_t{static_cast<uint32_t>(data.Stride)} * height;
        copied = data.Stride > 0 && size <= UINT_MAX &&
                 SUCCEEDED(pixels->CopyPixels(nullptr, static_cast<UINT>(data.Stride), static_cast<UINT>(size),
                                              static_cast<BYTE*>(data.Scan0)));
        GdipBitmapUnlockBits(*bitmap, &data);
    }
    if (copied) return true;
    GdipDisposeImage(*bitmap);
    *bitmap = nullptr;
    return false;
}

// The file is closed once its pixels are copied, so that it can be replaced
// while the panel shows it.
bool DecodeWithCodec(const wchar_t* path, Gdiplus::GpBitmap** bitmap)
{
    static const ComFunctions Com;
    if (!Com.Found()) return false;
    static const ThreadCom Started(Com);
    ComReference<IStream> stream;
    ComReference<IWICBitmapDecoder> decoder;
    ComReference<IWICBitmapSource> pixels;
    return SUCCEEDED(Com.OpenStream(path, STGM_READ | STGM_SHARE_DENY_WRITE, FILE_ATTRIBUTE_NORMAL, FALSE, nullptr,
                                    stream.Out())) &&
           CreateDecoder(Com, stream.Get(), decoder.Out()) &&
           DecodeFirstFrame(Com, decoder.Get(), stream.Get(), pixels.Out()) && CopyToBitmap(pixels.Get(), bitmap);
}

} // namespace

// Formats and files the codecs refuse go to GDI+ as they are.
Gdiplus::GpStatus LoadPictureFile(const wchar_t* path, Gdiplus::GpImage** image)
{
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (DecodeWithCodec(path, &bitmap)) {
        *image = bitmap;
        return Gdiplus::Ok;
    }
    return Gdiplus::DllExports::GdipLoadImageFromFile(path, image);
}
