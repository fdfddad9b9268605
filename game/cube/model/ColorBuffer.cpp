#include "game/cube/model/ColorBuffer.h"

#include "engine/core/Log.h"
#include "engine/core/Throw.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Glimmet {

namespace {

// The letter of each FaceColor value in diagnostic text.
constexpr char COLOR_LETTERS[] = "WOYRBG";

// BI(x, y) for a face of size n. The turns use it with n in a local: a store
// through an int pointer could alias the member cubeSize, which would force
// a reload after every sticker moved.
constexpr int Index(int n, int x, int y) { return x + y * n; }

} // namespace

ColorBuffer::ColorBuffer(int size) : cubeSize(size), faceSize(size * size)
{
    if (size < 1) {
        Engine::Throw(std::invalid_argument("ColorBuffer: cube size " + std::to_string(size) + " is below 1"));
    }
    buff.assign(static_cast<std::size_t>(NumberOfFaces * faceSize), 0);
    buffWork.assign(buff.size(), 0);
    Reset();
}

std::span<int> ColorBuffer::GetFace(int face)
{
    assert(face >= 0 && face < NumberOfFaces);
    return {buff.data() + face * faceSize, static_cast<std::size_t>(faceSize)};
}

std::span<const int> ColorBuffer::GetFace(int face) const
{
    assert(face >= 0 && face < NumberOfFaces);
    return {buff.data() + face * faceSize, static_cast<std::size_t>(faceSize)};
}

void ColorBuffer::Reset()
{
    for (int face = 0; face < NumberOfFaces; ++face) {
        std::fill_n(buff.data() + face * faceSize, faceSize, face);
    }
}

void ColorBuffer::RotateColorBuffer(RotationVector rotationVector, int position)
{
    if (position < 0 || position >= cubeSize) {
        Engine::Throw(std::out_of_range("ColorBuffer::RotateColorBuffer: position " + std::to_string(position) +
                                        " outside 0.." + std::to_string(cubeSize - 1)));
    }
    CopyToWorkBuffer();
    switch (rotationVector) {
    case RotationVector::Up:
        RotateVectorUp(position);
        break;
    case RotationVector::Down:
        RotateVectorDown(position);
        break;
    case RotationVector::Left:
        RotateVectorLeft(position);
        break;
    case RotationVector::Right:
        RotateVectorRight(position);
        break;
    case RotationVector::Forward:
        RotateVectorForward(position);
        break;
    case RotationVector::Back:
        RotateVectorBack(position);
        break;
    }
}

bool ColorBuffer::CheckComplete() const
{
    for (int face = 0; face < NumberOfFaces; ++face) {
        const int* stickers = buff.data() + face * faceSize;
        for (int i = 1; i < faceSize; ++i) {
            if (stickers[i] != stickers[0]) {
                return false;
            }
        }
    }
    return true;
}

void ColorBuffer::DumpBuffer() const
{
    auto& logger = Engine::Logger::Default();
    if (!logger.Enabled()) {
        return;
    }
    std::string text = "color = ";
    text.reserve(text.size() + static_cast<std::size_t>(NumberOfFaces * (faceSize + cubeSize + 2)));
    for (int face = 0; face < NumberOfFaces; ++face) {
        for (int y = 0; y < cubeSize; ++y) {
            for (int x = 0; x < cubeSize; ++x) {
                const int color = (*this)(face, x, y);
                text += (color >= 0 && color < NumberOfFaces) ? COLOR_LETTERS[color] : '?';
            }
            text += ' ';
        }
        text += "  ";
    }
    logger.Log(text);
}

// The six faces lie one after another in Face order, so one copy of the
// whole block is the six per-face copies in that order, without the cost of
// six calls (this is the copy that bounds the speed of a turn).
void ColorBuffer::CopyToWorkBuffer() { std::copy(buff.begin(), buff.end(), buffWork.begin()); }

void ColorBuffer::CopyToWorkBuffer(Face face)
{
    const int offset = static_cast<int>(face) * faceSize;
    std::copy_n(buff.data() + offset, faceSize, buffWork.data() + offset);
}

// Face[x, y] <- Face'[n-1-y, x]: seen from outside, the lower-left sticker
// moves to the upper left.
void ColorBuffer::RotateFaceClockwise(Face face)
{
    int* to = FaceOf(buff, face);
    const int* from = FaceOf(buffWork, face);
    const int n = cubeSize;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            to[Index(n, x, y)] = from[Index(n, n - 1 - y, x)];
        }
    }
}

// Face[x, y] <- Face'[y, n-1-x].
void ColorBuffer::RotateFaceCounterclockwise(Face face)
{
    int* to = FaceOf(buff, face);
    const int* from = FaceOf(buffWork, face);
    const int n = cubeSize;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            to[Index(n, x, y)] = from[Index(n, y, n - 1 - x)];
        }
    }
}

// In the ring moves below, F[a, b] is sticker (a, b) of a face in buff (after
// the turn) and F'[a, b] the same sticker in buffWork (before it); r(k) is
// n-1-k. All reads come from buffWork, so the order of the moves is free.

// Rows y = p of the side faces: Front <- Right <- Back <- Left <- Front.
void ColorBuffer::RotateVectorUp(int y)
{
    int* front = FaceOf(buff, Face::Front);
    int* left = FaceOf(buff, Face::Left);
    int* back = FaceOf(buff, Face::Back);
    int* right = FaceOf(buff, Face::Right);
    const int* front0 = FaceOf(buffWork, Face::Front);
    const int* left0 = FaceOf(buffWork, Face::Left);
    const int* back0 = FaceOf(buffWork, Face::Back);
    const int* right0 = FaceOf(buffWork, Face::Right);
    const int n = cubeSize;
    for (int i = 0; i < n; ++i) {
        const int k = Index(n, i, y);
        front[k] = right0[k];
        right[k] = back0[k];
        back[k] = left0[k];
        left[k] = front0[k];
    }
    if (IsMinimumPosition(y)) {
        RotateFaceCounterclockwise(Face::Bottom);
    } else if (IsMaximumPosition(y)) {
        RotateFaceClockwise(Face::Top);
    }
}

// Rows y = p of the side faces: Front <- Left <- Back <- Right <- Front.
void ColorBuffer::RotateVectorDown(int y)
{
    int* front = FaceOf(buff, Face::Front);
    int* left = FaceOf(buff, Face::Left);
    int* back = FaceOf(buff, Face::Back);
    int* right = FaceOf(buff, Face::Right);
    const int* front0 = FaceOf(buffWork, Face::Front);
    const int* left0 = FaceOf(buffWork, Face::Left);
    const int* back0 = FaceOf(buffWork, Face::Back);
    const int* right0 = FaceOf(buffWork, Face::Right);
    const int n = cubeSize;
    for (int i = 0; i < n; ++i) {
        const int k = Index(n, i, y);
        front[k] = left0[k];
        left[k] = back0[k];
        back[k] = right0[k];
        right[k] = front0[k];
    }
    if (IsMinimumPosition(y)) {
        RotateFaceClockwise(Face::Bottom);
    } else if (IsMaximumPosition(y)) {
        RotateFaceCounterclockwise(Face::Top);
    }
}

// Columns x = p: Front[p, i] <- Top'[p, i]; Top[p, i] <- Back'[r(p), r(i)];
// Back[r(p), r(i)] <- Bottom'[p, i]; Bottom[p, i] <- Front'[p, i].
void ColorBuffer::RotateVectorLeft(int x)
{
    int* front = FaceOf(buff, Face::Front);
    int* back = FaceOf(buff, Face::Back);
    int* top = FaceOf(buff, Face::Top);
    int* bottom = FaceOf(buff, Face::Bottom);
    const int* front0 = FaceOf(buffWork, Face::Front);
    const int* back0 = FaceOf(buffWork, Face::Back);
    const int* top0 = FaceOf(buffWork, Face::Top);
    const int* bottom0 = FaceOf(buffWork, Face::Bottom);
    const int n = cubeSize;
    for (int i = 0; i < n; ++i) {
        const int k = Index(n, x, i);
        const int mirrored = Index(n, n - 1 - x, n - 1 - i);
        front[k] = top0[k];
        top[k] = back0[mirrored];
        back[mirrored] = bottom0[k];
        bottom[k] = front0[k];
    }
    if (IsMinimumPosition(x)) {
        RotateFaceClockwise(Face::Left);
    } else if (IsMaximumPosition(x)) {
        RotateFaceCounterclockwise(Face::Right);
    }
}

// Columns x = p: Front[p, i] <- Bottom'[p, i]; Bottom[p, i] <- Back'[r(p), r(i)];
// Back[r(p), r(i)] <- Top'[p, i]; Top[p, i] <- Front'[p, i].
void ColorBuffer::RotateVectorRight(int x)
{
    int* front = FaceOf(buff, Face::Front);
    int* back = FaceOf(buff, Face::Back);
    int* top = FaceOf(buff, Face::Top);
    int* bottom = FaceOf(buff, Face::Bottom);
    const int* front0 = FaceOf(buffWork, Face::Front);
    const int* back0 = FaceOf(buffWork, Face::Back);
    const int* top0 = FaceOf(buffWork, Face::Top);
    const int* bottom0 = FaceOf(buffWork, Face::Bottom);
    const int n = cubeSize;
    for (int i = 0; i < n; ++i) {
        const int k = Index(n, x, i);
        const int mirrored = Index(n, n - 1 - x, n - 1 - i);
        front[k] = bottom0[k];
        bottom[k] = back0[mirrored];
        back[mirrored] = top0[k];
        top[k] = front0[k];
    }
    if (IsMinimumPosition(x)) {
        RotateFaceCounterclockwise(Face::Left);
    } else if (IsMaximumPosition(x)) {
        RotateFaceClockwise(Face::Right);
    }
}

// The ring of layer z = n-1-p: Left[p, i] <- Top'[i, r(p)];
// Top[i, r(p)] <- Right'[r(p), r(i)]; Right[r(p), r(i)] <- Bottom'[r(i), p];
// Bottom[r(i), p] <- Left'[p, i].
void ColorBuffer::RotateVectorForward(int x)
{
    int* left = FaceOf(buff, Face::Left);
    int* right = FaceOf(buff, Face::Right);
    int* top = FaceOf(buff, Face::Top);
    int* bottom = FaceOf(buff, Face::Bottom);
    const int* left0 = FaceOf(buffWork, Face::Left);
    const int* right0 = FaceOf(buffWork, Face::Right);
    const int* top0 = FaceOf(buffWork, Face::Top);
    const int* bottom0 = FaceOf(buffWork, Face::Bottom);
    const int n = cubeSize;
    const int rp = n - 1 - x;
    for (int i = 0; i < n; ++i) {
        const int ri = n - 1 - i;
        const int l = Index(n, x, i);
        const int t = Index(n, i, rp);
        const int r = Index(n, rp, ri);
        const int b = Index(n, ri, x);
        left[l] = top0[t];
        top[t] = right0[r];
        right[r] = bottom0[b];
        bottom[b] = left0[l];
    }
    if (IsMinimumPosition(x)) {
        RotateFaceClockwise(Face::Back);
    } else if (IsMaximumPosition(x)) {
        RotateFaceCounterclockwise(Face::Front);
    }
}

// The ring of layer z = n-1-p: Left[p, i] <- Bottom'[r(i), p];
// Bottom[r(i), p] <- Right'[r(p), r(i)]; Right[r(p), r(i)] <- Top'[i, r(p)];
// Top[i, r(p)] <- Left'[p, i].
void ColorBuffer::RotateVectorBack(int x)
{
    int* left = FaceOf(buff, Face::Left);
    int* right = FaceOf(buff, Face::Right);
    int* top = FaceOf(buff, Face::Top);
    int* bottom = FaceOf(buff, Face::Bottom);
    const int* left0 = FaceOf(buffWork, Face::Left);
    const int* right0 = FaceOf(buffWork, Face::Right);
    const int* top0 = FaceOf(buffWork, Face::Top);
    const int* bottom0 = FaceOf(buffWork, Face::Bottom);
    const int n = cubeSize;
    const int rp = n - 1 - x;
    for (int i = 0; i < n; ++i) {
        const int ri = n - 1 - i;
        const int l = Index(n, x, i);
        const int t = Index(n, i, rp);
        const int r = Index(n, rp, ri);
        const int b = Index(n, ri, x);
        left[l] = bottom0[b];
        bottom[b] = right0[r];
        right[r] = top0[t];
        top[t] = left0[l];
    }
    if (IsMinimumPosition(x)) {
        RotateFaceCounterclockwise(Face::Back);
    } else if (IsMaximumPosition(x)) {
        RotateFaceClockwise(Face::Front);
    }
}

} // namespace Glimmet
