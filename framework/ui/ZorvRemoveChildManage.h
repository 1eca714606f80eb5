#pragma once
// Removal of nodes deferred to the end of the frame, so that a pop-up can close itself from
// inside its own button or touch handler, its timer or an animation's end callback. The
// engine's end-of-frame hook (ZorvInterface) performs the queued removals after the frame
// has been drawn; a child that meanwhile moved to another parent or left the stage is left
// alone. Every queued request holds a reference on its child and its parent until then, so
// neither can be freed under the queue. Engine thread only.
#include "engine/Array.h"
#include "engine/Node.h"

// One queued removal. Holds one reference on each of its nodes.
class RemoveChildElement : public engine::Ref {
public:
    RemoveChildElement(engine::Node* child, engine::Node* parent);
    ~RemoveChildElement() override;

    engine::Node* m_pParent;  // null: the child's parent at removal time
    engine::Node* m_pChild;
};

class ZorvRemoveChildManage {
public:
    // The singleton, created on first use; never destroyed.
    static ZorvRemoveChildManage* sharedRemoveChildManage();
    virtual ~ZorvRemoveChildManage();

    // Asks for `child` to be removed (with clean-up) from `parent`, or from its current parent
    // when `parent` is null, after the current frame. Ignored when the child is not on the
    // stage; a repeated request for the same pair is logged and ignored. The child's direct
    // child layers take no more touches or keys.
    void RemoveChild(engine::Node* child, engine::Node* parent);
    // Performs the queued removals in order and empties the queue. Requests made while it
    // runs wait for the next frame. Called by the end-of-frame hook only.
    void RemoveAllChild();

    engine::Array* m_pElements;  // queued RemoveChildElement, oldest first (owned)

private:
    ZorvRemoveChildManage();
};
