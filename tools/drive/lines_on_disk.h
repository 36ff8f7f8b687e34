#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Drive {

/// Fixed-size lines appended one by one and read back all at once, held in an unnamed temporary file rather than in
/// memory beyond a small buffer, where the disk allows: a long play keeps a line for each of a few hundred thousand
/// frames, and whatever the player holds counts in the memory that the play measures. The file is gone as soon as its
/// owner is, or the process.
class BytesOnDisk {
public:
    explicit BytesOnDisk(size_t lineBytes);
    BytesOnDisk(const BytesOnDisk&) = delete;
    BytesOnDisk& operator=(const BytesOnDisk&) = delete;
    ~BytesOnDisk();

    void Append(const void* line);
    [[nodiscard]] size_t Count() const { return m_Written + m_Buffer.size() / m_LineBytes; }
    /// Copies every line, oldest first, into `lines`, which has room for Count() of them.
    void ReadAll(void* lines) const;
    /// What the lines hold of the memory, whatever their count.
    [[nodiscard]] size_t BufferBytes() const { return m_Buffer.capacity(); }

private:
    void Flush();

    size_t m_LineBytes;
    /// The lines not yet written: a play shorter than the buffer never makes a file.
    std::vector<std::byte> m_Buffer;
    /// Lines in the file.
    size_t m_Written = 0;
    int m_File = -1;
    /// The file could not be made or written: the lines after those in it stay in the buffer.
    bool m_IsHeldInMemory = false;
};

template <class Line>
class LinesOnDisk {
    static_assert(std::is_trivially_copyable_v<Line>, "a line is kept as its bytes");

public:
    LinesOnDisk() : m_Bytes(sizeof(Line)) {}

    void Add(const Line& line) { m_Bytes.Append(&line); }
    [[nodiscard]] size_t Count() const { return m_Bytes.Count(); }
    [[nodiscard]] std::vector<Line> All() const {
        std::vector<Line> lines(Count());
        m_Bytes.ReadAll(lines.data());
        return lines;
    }
    [[nodiscard]] size_t BufferBytes() const { return m_Bytes.BufferBytes(); }

private:
    BytesOnDisk m_Bytes;
};

} // namespace Drive
