/*
 * Gives drawing tests a small window, a camera and short ways to spawn a quad and read back a
 * pixel. The constructor sets up the host, Prepare then mounts the content and spawns the camera,
 * and the tests replace or adjust `camera` as they need.
 */
#pragma once

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

/// A 64 by 64 GL window with the standard shaders, and a camera at the origin that sees from -1 to 1 each way.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        host.screenSize = {64, 64};
        host.EnableGraphics();
    }

    void Prepare() override {
        EngineTest::Prepare();
        MountContent();
        camera =
            Spawn("components: {Camera: {orthographic: true, orthographicSize: 1}}")->GetComponent<Engine::Camera>();
    }

    /// `material` is the inside of a material's map; `more` continues the object's.
    static Engine::Ref<Engine::MeshRenderer> Quad(std::string_view material,
                                                  std::string_view more = "position: [0, 0, 2]") {
        // Doubled braces come out single, so "shader: Shaders/Lit" ends up inside `material:
        // {...}`. The line break before `more` lets its keys, such as position, stand beside
        // `components`.
        return Spawn(fmt::format("components: {{MeshRenderer: {{mesh: Builtin/Quad, material: {{{}}}}}}}\n{}", material,
                                 more))
            ->GetComponent<Engine::MeshRenderer>();
    }
    static std::string Unlit(std::string_view color, std::string_view shader = "Unlit") {
        return fmt::format("shader: Shaders/{}, properties: {{_Color: '{}'}}", shader, color);
    }

    static Engine::Vector3 Rgb(const Engine::Texture2D& picture, int x, int y) {
        return Engine::ToVector(picture.GetPixel(x, y));
    }
    // Each call captures the screen anew, so changes made since the last call are seen.
    static Engine::Vector3 Pixel(int x = 32, int y = 32) { return Rgb(*Engine::Graphics::CaptureScreen(), x, y); }
    static Engine::Vector3 Pixel(Engine::RenderTexture& texture, int x, int y) {
        Engine::Texture2D picture(texture.Width(), texture.Height());
        picture.ReadPixels(texture);
        return Rgb(picture, x, y);
    }
    // The tolerance of 0.03 is about seven steps of 255, so hex 80, which is 0.502, passes as 0.5.
    static auto Shows(float r, float g, float b) { return IsNear(Engine::Vector3(r, g, b), 0.03f); }

    Engine::Ref<Engine::Camera> camera;
};
