/*
 * Saves and restores the skin state prepared at start-up as one byte stream. The stream holds a
 * header (magic, format, key), the caller's source picture description, the prepared skin, the
 * scaled picture layer if any, and each kept small picture, then a checksum of everything before
 * it. Writer appends raw values in the machine's byte order; Reader reads them back in the same
 * order and fails for good on the first short or oversized read. RestoreStartPictures refuses the
 * whole stream on any mismatch, malformed length or leftover byte, and only puts the layer and
 * pictures back into keeping once every check has passed.
 */
#include "skin/forms/start_pictures.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "skin/core/caption_button_pictures.h"
#include "skin/forms/frame_painting_picture.h"

namespace {

constexpr char kMagic[4] = {'B', 'N', 'S', 'P'};
// A stream written with any other format number is refused.
constexpr uint32_t kFormat = 1;
// The skin's image mode when none is given (the mirrored strip), as ApplySkin takes it.
constexpr int kDefaultImageMode = 4;
// Nothing kept comes near these: bytes claiming more are damaged.
constexpr uint64_t kLongestText = 64u << 20;
// 64 << 20 is 67,108,864. Capping a count here also keeps count * 4 far from overflowing 64 bits
// in Reader::Pixels.
constexpr uint64_t kMostPixels = 64u << 20;

// Eight bytes at a time, each mixed in with a multiply and a rotation: a changed, lost or added byte
// changes the sum.
uint64_t Checksum(const char* data, size_t size)
{
    // The length goes into the starting value, so streams differing only by trailing zero bytes
    // still sum differently.
    uint64_t sum = 0x9E3779B97F4A7C15ull ^ size;
    const auto mix = [&sum](uint64_t word) {
        sum ^= word * 0xC2B2AE3D27D4EB4Full;
        sum = (sum << 31 | sum >> 33) * 0x9E3779B185EBCA87ull;
    };
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        mix(word);
    }
    uint64_t tail = 0;
    // The 0 to 7 leftover bytes go into a zeroed word, which is always mixed, even when it is
    // empty. For 21 bytes: two full words, then a 5-byte tail.
    std::memcpy(&tail, data + i, size - i);
    mix(tail);
    return sum;
}

class Writer {
public:
    template <class T>
    void Put(T value)
    {
        // Raw bytes of the value in machine order; only a reader on the same kind of machine reads
        // them back correctly.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Text(const std::string& text)
    {
        // An 8-byte length, then the characters.
        Put<uint64_t>(text.size());
        bytes_ += text;
    }
    void Pixels(const std::vector<uint32_t>& pixels)
    {
        Put<uint64_t>(pixels.size());
        bytes_.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t));
    }
    template <class T>
    void Optional(const std::optional<T>& value)
    {
        Put<uint8_t>(value.has_value());
        // The value is written even when absent (as T()), so every optional takes the same number
        // of bytes and the reader's layout never depends on presence.
        Put<T>(value.value_or(T()));
    }
    std::string Finish()
    {
        // The checksum covers every byte written before it. Intact strips it off again before
        // reading.
        Put<uint64_t>(Checksum(bytes_.data(), bytes_.size()));
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

// Reads what Writer wrote; every read past the end, or of a length no kept thing has, fails the reader
// for good.
class Reader {
public:
    Reader(const char* data, size_t size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    bool AtEnd() const { return at_ == size_; }
    template <class T>
    T Get()
    {
        T value{};
        // at_ never passes size_, so the subtraction can't wrap. A failed read returns a zeroed
        // value and every later read fails too.
        if (ok_ && size_ - at_ >= sizeof value) {
            std::memcpy(&value, data_ + at_, sizeof value);
            at_ += sizeof value;
        } else {
            ok_ = false;
        }
        return value;
    }
    std::string Text()
    {
        const uint64_t size = Get<uint64_t>();
        // The length is checked against the cap and the bytes left before anything is allocated.
        if (!ok_ || size > kLongestText || size > size_ - at_) {
            ok_ = false;
            return {};
        }
        std::string text(data_ + at_, static_cast<size_t>(size));
        at_ += static_cast<size_t>(size);
        return text;
    }
    std::vector<uint32_t> Pixels()
    {
        const uint64_t count = Get<uint64_t>();
        if (!ok_ || count > kMostPixels || count * sizeof(uint32_t) > size_ - at_) {
            ok_ = false;
            return {};
        }
        std::vector<uint32_t> pixels(static_cast<size_t>(count));
        std::memcpy(pixels.data(), data_ + at_, pixels.size() * sizeof(uint32_t));
        at_ += pixels.size() * sizeof(uint32_t);
        return pixels;
    }
    template <class T>
    std::optional<T> Optional()
    {
        const bool present = Get<uint8_t>() != 0;
        // Read even when absent, matching Writer::Optional's fixed layout.
        const T value = Get<T>();
        return present ? std::optional<T>(value) : std::nullopt;
    }

private:
    const char* data_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

// The bytes before the checksum at their end, when it matches them.
bool Intact(const char* bytes, size_t size, size_t& bodySize)
{
    // At least the magic plus the checksum, 12 bytes. bodySize then excludes the checksum, so the
    // Reader never sees it.
    if (!bytes || size < sizeof kMagic + sizeof(uint64_t))
        return false;
    bodySize = size - sizeof(uint64_t);
    uint64_t written;
    std::memcpy(&written, bytes + bodySize, sizeof written);
    return Checksum(bytes, bodySize) == written;
}

void PutSource(Writer& out, const SkinPicture& source)
{
    out.Text(source.fileName);
    out.Text(source.bytes);
    out.Optional<uint32_t>(source.baseColour ? std::optional<uint32_t>(*source.baseColour) : std::nullopt);
    out.Optional<uint32_t>(source.themeColour ? std::optional<uint32_t>(*source.themeColour) : std::nullopt);
    out.Optional<int32_t>(source.imageMode);
}

SkinPicture GetSource(Reader& in)
{
    SkinPicture source;
    source.fileName = in.Text();
    source.bytes = in.Text();
    // Absent colours leave the SkinPicture's own defaults in place.
    if (const auto colour = in.Optional<uint32_t>())
        source.baseColour = *colour;
    if (const auto colour = in.Optional<uint32_t>())
        source.themeColour = *colour;
    source.imageMode = in.Optional<int32_t>();
    return source;
}

bool SameSource(const SkinPicture& a, const SkinPicture& b)
{
    return a.fileName == b.fileName && a.bytes == b.bytes && a.baseColour == b.baseColour &&
           a.themeColour == b.themeColour && a.imageMode == b.imageMode;
}

int ImageModeOf(const PreparedSkin& prepared)
{
    // A skin without an image mode is treated as mode 4.
    return prepared.skin.imageMode.value_or(kDefaultImageMode);
}

// Pixels of a kept picture are only taken back when there are exactly as many as its sides say.
bool Fits(int width, int height, const std::vector<uint32_t>& pixels)
{
    // The product is taken in 64 bits: an 800 x 600 layer needs exactly 480,000 pixels. Zero or
    // negative sides never fit.
    return width > 0 && height > 0 && static_cast<uint64_t>(width) * static_cast<uint64_t>(height) == pixels.size();
}

}  // namespace

std::string StartPicturesBytes(const StartPicturesKey& key, const SkinPicture& source, const PreparedSkin& prepared)
{
    Writer out;
    for (char c : kMagic)
        out.Put<char>(c);
    out.Put<uint32_t>(kFormat);
    // The key is written first, so a stream for another build, day or size is refused before
    // anything else is read.
    out.Text(key.build);
    out.Put<int64_t>(key.day);
    out.Put<int32_t>(key.width);
    out.Put<int32_t>(key.height);

    PutSource(out, source);
    // First the source as the caller gave it (compared on restore), then the skin as prepared from
    // it.
    PutSource(out, prepared.skin);
    out.Put<uint8_t>(prepared.hasPicture);
    out.Text(prepared.image);

    const int mode = ImageModeOf(prepared);
    const std::shared_ptr<const PictureLayer> layer =
        prepared.hasPicture ? KeptPictureLayer(prepared.image, mode, key.width, key.height) : nullptr;
    out.Put<uint8_t>(layer != nullptr);
    if (layer) {
        out.Put<int32_t>(layer->x);
        out.Put<int32_t>(layer->y);
        out.Put<int32_t>(layer->width);
        out.Put<int32_t>(layer->height);
        out.Pixels(layer->argb);
    }

    const auto pictures = KeptSmallPictures();
    // The count comes first, so the reader knows how many entries follow.
    out.Put<uint32_t>(static_cast<uint32_t>(pictures.size()));
    for (const auto& picture : pictures) {
        out.Text(picture->bytes);
        out.Put<int32_t>(picture->width);
        out.Put<int32_t>(picture->height);
        out.Pixels(picture->argb);
    }
    return out.Finish();
}

std::optional<PreparedSkin> RestoreStartPictures(const char* bytes, size_t size, const StartPicturesKey& key,
                                                 const SkinPicture& source)
{
    size_t bodySize = 0;
    if (!Intact(bytes, size, bodySize))
        return std::nullopt;
    Reader in(bytes, bodySize);
    char magic[sizeof kMagic];
    for (char& c : magic)
        c = in.Get<char>();
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0 || in.Get<uint32_t>() != kFormat)
        return std::nullopt;
    const std::string build = in.Text();
    const long long day = in.Get<int64_t>();
    const int width = in.Get<int32_t>();
    const int height = in.Get<int32_t>();
    // The ok check covers every read since the magic, since a failed read leaves zeros that could
    // otherwise pass as key values.
    if (!in.ok() || build != key.build || day != key.day || width != key.width || height != key.height)
        return std::nullopt;
    // A stream saved for a different source picture or colours is refused, even when its key
    // matches.
    if (!SameSource(GetSource(in), source))
        return std::nullopt;

    PreparedSkin prepared;
    prepared.skin = GetSource(in);
    prepared.hasPicture = in.Get<uint8_t>() != 0;
    prepared.image = in.Text();

    // Allocated either way, but filled and used only when a layer was written.
    auto layer = std::make_shared<PictureLayer>();
    const bool hasLayer = in.Get<uint8_t>() != 0;
    if (hasLayer) {
        layer->x = in.Get<int32_t>();
        layer->y = in.Get<int32_t>();
        layer->width = in.Get<int32_t>();
        layer->height = in.Get<int32_t>();
        layer->argb = in.Pixels();
        // An empty vector from a failed Pixels read never fits either, so a truncated layer is
        // refused here.
        if (!Fits(layer->width, layer->height, layer->argb))
            return std::nullopt;
    }

    std::vector<std::shared_ptr<const DecodedPicture>> pictures;
    const uint32_t count = in.Get<uint32_t>();
    // The count isn't capped, but the loop stops as soon as the reader fails, so a damaged count
    // ends at the end of the bytes.
    for (uint32_t i = 0; in.ok() && i < count; ++i) {
        auto picture = std::make_shared<DecodedPicture>();
        picture->bytes = in.Text();
        picture->width = in.Get<int32_t>();
        picture->height = in.Get<int32_t>();
        picture->argb = in.Pixels();
        // A picture kept without pixels is drawn from its bytes: its sides must still be sound.
        if (picture->width <= 0 || picture->height <= 0 ||
            (!picture->argb.empty() && !Fits(picture->width, picture->height, picture->argb)))
            return std::nullopt;
        pictures.push_back(std::move(picture));
    }
    // Leftover bytes after the last picture mean the stream isn't what Writer produced, so it is
    // refused.
    if (!in.ok() || !in.AtEnd())
        return std::nullopt;

    // Nothing is kept until here, so a refused stream leaves the kept layer and pictures
    // untouched.
    if (hasLayer) {
        const int mode = ImageModeOf(prepared);
        KeepPictureLayer(prepared.image, mode, mode == 0, key.width, key.height, std::move(layer));
    }
    for (auto& picture : pictures)
        KeepSmallPicture(std::move(picture));
    return prepared;
}
