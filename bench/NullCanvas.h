// A canvas that keeps nothing, for the benchmarks that time drawing without the cost of pixels:
// it only keeps the compiler from dropping the geometry handed to it.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/platform/Renderer.h"

namespace bench {

class NullCanvas : public tc::Canvas {
public:
    void drawTriangles(const tc::Texture*, const tc::Vertex* v, int n, const int*, int,
                       tc::BlendMode) override {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(n);
    }
    void drawText(const tc::TextRun&, const tc::AffineTransform&, tc::Color4B) override {}
};

}  // namespace bench
