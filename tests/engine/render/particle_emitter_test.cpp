/*
 * Spawns particle emitters from XML, runs the game's clock and checks particle counts, life, drawn
 * pixels and bounds. Expected values come from the attributes in each snippet together with the
 * time run, so changing either means working them out again.
 */
#include "engine/render/particles/particle_emitter.h"
#include "support/drawing_test.h"

namespace {

class ParticleEmitterTest : public DrawingTest {
public:
    ParticleEmitter& Emitter(std::string_view fields) {
        return Spawn<ParticleEmitter>(fmt::format(R"(<object name="Emitter"><ParticleEmitter {}/></object>)", fields));
    }
};

TEST_F(ParticleEmitterTest, ARoundWaitsBurstsStreamsAndEnds) {
    ParticleEmitter& emitter = Emitter(R"(loop="false" delay="0.5" duration="1" burst="5" rate="10" lifetime="2")");
    RunSeconds(0.4f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    RunSeconds(1.4f);
    // At 1.8 seconds the round, begun at 0.5, has ended at 1.5: 5 from the burst and 10 streamed.
    // The oldest live until 2.5, so none has gone yet; one either way allows for frame steps.
    EXPECT_NEAR(emitter.ParticleCount(), 15, 1);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.HasLife());
    RunSeconds(2.0f);
    EXPECT_FALSE(emitter.HasLife());
}

TEST_F(ParticleEmitterTest, PlayStopAndClearReachTheChildren) {
    auto& parent = Spawn<ParticleEmitter>(R"(<object name="Parent"><ParticleEmitter autoPlay="false" emitting="false"/>
        <object name="Child"><ParticleEmitter autoPlay="false" rate="600" maxParticles="7"/></object></object>)");
    const ParticleEmitter& child = *parent.Owner().Child(0).GetComponent<ParticleEmitter>();
    parent.Play();
    RunSeconds(0.5f);
    parent.Stop();
    EXPECT_EQ(parent.ParticleCount(), 0);
    // Half a second at 600 a second would make 300, but maxParticles holds the child at 7.
    // Stopping leaves those alive; it takes Clear to remove them.
    EXPECT_EQ(child.ParticleCount(), 7);
    parent.Clear();
    RunFrames();
    EXPECT_FALSE(parent.HasLife());
}

TEST_F(ParticleEmitterTest, ParticlesFlyFallAndKeepTheirStartColour) {
    ParticleEmitter& emitter = Emitter(R"(rate="0" speed="30" direction="0" gravity="40" lifetime="5" size="10"
                                          color="#ffff00" colorOverLife="0:#ffffff 0.1:#ff00ff")");
    emitter.Emit(1);
    // Both changes come after the particle is out, and neither may touch it: it keeps its yellow
    // start and its place in the world.
    emitter.SetStartColor({0, 0, 1, 1});
    emitter.GetTransform().SetPosition({-900, 0, 0});
    RunFrames(60);
    // After a second it is 30 across and half of 40 down. Yellow times the magenta reached at a
    // tenth of its life gives red.
    EXPECT_THAT(PixelAt(30, -20), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(30, 0), Looks("#000000"));
}

TEST_F(ParticleEmitterTest, ScaleWidensTheShapeAndLocalParticlesGoAlong) {
    ParticleEmitter& emitter = Emitter(R"(rate="0" speed="0" size="1" area="1,0" space="Local")");
    emitter.GetTransform().SetLocalScale({80, 1, 1});
    emitter.Emit(200);
    // Moved only after emitting, so the bounds centre on 30 only if the particles follow the
    // emitter.
    emitter.GetTransform().SetPosition({0, 30, 0});
    EXPECT_NEAR(emitter.WorldBounds().size.x, 80.0f, 4.0f);
    EXPECT_NEAR(emitter.WorldBounds().size.y, 2.0f, 0.01f);
    EXPECT_NEAR(emitter.WorldBounds().center.y, 30.0f, 0.01f);
}

} // namespace
