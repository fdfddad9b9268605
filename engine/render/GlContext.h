#pragma once

#include <cstdint>

namespace Engine {

// Whether the GL context that every GL object is made in is there, as the
// platform reports it. A browser may take the WebGL context away at any
// time (a tab in the background, memory short) and hand a fresh one back
// later; every name made before the loss then belongs to no context.
//
// While the context is lost nothing may call GL. Each loss starts a new
// generation: an object that owns GL names remembers the generation they
// were made in (GlNames) and, once it has changed, forgets them instead of
// deleting them, since in the new context the same numbers may name other
// objects. Drawing code makes its objects again from the CPU-side data
// (meshes, atlas pages) once the context is back.
class GlContext {
public:
    static bool IsLost() { return lost; }
    // Changes at every loss; names of an older generation are dead.
    static std::uint64_t Generation() { return generation; }
    // How many times a lost context came back.
    static int RestoreCount() { return restores; }

    // The context is gone: a new generation. A second report before the
    // restore changes nothing.
    static void ReportLost();
    // The context is back, empty: objects must be made again.
    static void ReportRestored();

    // A new context: not lost, no restores counted. The generation still
    // moves on, so nothing made before is taken as alive.
    static void Reset();

private:
    static inline bool lost = false;
    static inline std::uint64_t generation = 1;
    static inline int restores = 0;
};

// The generation an object's GL names were made in: held by every class
// that owns GL names, asked before deleting them.
class GlNames {
public:
    // Whether the names still belong to the current context.
    bool Alive() const { return generation == GlContext::Generation(); }

private:
    std::uint64_t generation = GlContext::Generation();
};

} // namespace Engine
