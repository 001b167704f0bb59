// A skeletal animation on screen: the node that plays a JSON skeleton with its text atlas. The
// skeleton's origin sits at the node's position (anchor (0, 0), content size 0 x 0); node
// scale, rotation and flips apply to the whole skeleton. The pose advances with the engine
// clock (engineStep), so pausing the director freezes it.
//
// Animations play on tracks (see skel::AnimationTracks for set/add and queue timing). An
// animation name the skeleton does not have does nothing, and its duration reads 0.
//
// Drawing: every slot showing a region, in slot order, tinted by node colour x node opacity
// x slot colour x attachment colour. The bounding box is the box of those regions in the
// current pose, in the parent's coordinates.
//
// Broken content (a missing or damaged file, an atlas without a region the skeleton needs)
// gives an empty skeleton: it plays nothing, draws nothing and has a zero-size box at its
// position. The reason is kept in loadError() and logged with verbose logging.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"
#include "engine/skeleton/AnimationTracks.h"
#include "engine/skeleton/Skeleton.h"

namespace tc {

class SkeletonAnimation : public Node {
public:
    // Content file names as the game names them; `scale` multiplies the skeleton's sizes.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile,
                                                 const std::string& atlasFile, float scale = 1);
    // From data already loaded (benchmarks, tests); `pages` are the atlas pages' textures.
    static SkeletonAnimation* createWithData(skel::SkeletonDataPtr data,
                                             std::vector<TexturePtr> pages);

    // False when the files could not be loaded (the node is then empty).
    bool isLoaded() const { return loaded_; }
    const std::string& loadError() const { return error_; }

    // Plays `name` on a track now, replacing what was there; false (and nothing changes) for
    // an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the track's last entry (see skel::AnimationTracks); false for an
    // unknown name.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int track);
    // The name playing on a track; "" when the track is empty.
    std::string getCurrentAnimationName(int track) const;
    const skel::AnimationTracks& tracks() const { return tracks_; }
    void setTimeScale(float s) { tracks_.setTimeScale(s); }
    float getTimeScale() const { return tracks_.timeScale(); }

    // The animation with that name; null when the skeleton has none.
    const skel::Animation* findAnimation(const std::string& name) const;
    // Its duration in seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;

    // Looks attachments up in this skin before the default one; false for an unknown skin.
    bool setSkin(const std::string& name);
    // Bones and slots back to the setup pose (until the next step applies the tracks again).
    void setToSetupPose();

    // The posed skeleton (bone world transforms in skeleton space).
    const skel::Skeleton& skeleton() const;
    // The box of the regions drawn, in the node's own coordinates.
    Rect getLocalBounds() const;
    Rect getBoundingBox() const override;

    void engineStep(float dt) override;
    void draw(Canvas& canvas, const AffineTransform& world) override;
    std::string className() const override { return "SkeletonAnimation"; }

protected:
    SkeletonAnimation(skel::SkeletonDataPtr data, std::vector<TexturePtr> pages);

private:
    void pose() const;

    bool loaded_ = false;
    std::string error_;
    std::vector<TexturePtr> pages_;
    skel::AnimationTracks tracks_;
    mutable skel::Skeleton skeleton_;
    mutable bool poseDirty_ = true;
    // Scratch buffers reused by draw().
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace tc
