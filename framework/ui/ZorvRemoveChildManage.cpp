/*
 * Queues requests to take nodes off the stage and carries them out later in one pass. RemoveChild
 * fills the array; RemoveAllChild puts a new one in its place before walking the old, so requests
 * made during the pass do not change the array being walked.
 */
#include "framework/ui/ZorvRemoveChildManage.h"

#include "engine/Layer.h"
#include "engine/Log.h"

RemoveChildElement::RemoveChildElement(engine::Node* child, engine::Node* parent) : m_pParent(parent), m_pChild(child) {
    if (m_pChild) m_pChild->retain();
    if (m_pParent) m_pParent->retain();
}

RemoveChildElement::~RemoveChildElement() {
    if (m_pParent) m_pParent->release();
    if (m_pChild) m_pChild->release();
}

ZorvRemoveChildManage::ZorvRemoveChildManage() : m_pElements(new engine::Array()) {}

ZorvRemoveChildManage::~ZorvRemoveChildManage() { m_pElements->release(); }

ZorvRemoveChildManage* ZorvRemoveChildManage::sharedRemoveChildManage() {
    static ZorvRemoveChildManage* manage = new ZorvRemoveChildManage();
    return manage;
}

void ZorvRemoveChildManage::RemoveChild(engine::Node* child, engine::Node* parent) {
    if (!child || !child->isRunning()) return;
    for (engine::Node* c : child->getChildren()) {
        if (engine::Layer* layer = dynamic_cast<engine::Layer*>(c)) {
            // Input stops at once, because the child itself stays on the stage until the queue is
            // worked through.
            layer->setTouchEnabled(false);
            layer->setKeypadEnabled(false);
        }
    }
    for (engine::Ref* r : *m_pElements) {
        RemoveChildElement* e = static_cast<RemoveChildElement*>(r);
        if (e->m_pChild == child && e->m_pParent == parent) {
            engine::log("ZorvRemoveChildManage::RemoveChild  have in arr");
            return;
        }
    }
    RemoveChildElement* element = new RemoveChildElement(child, parent);
    element->autorelease();
    m_pElements->addObject(element);
}

void ZorvRemoveChildManage::RemoveAllChild() {
    if (m_pElements->empty()) return;
    engine::Array* pending = m_pElements;
    m_pElements = new engine::Array();
    for (engine::Ref* r : *pending) {
        RemoveChildElement* e = static_cast<RemoveChildElement*>(r);
        engine::Node* parent = e->m_pParent ? e->m_pParent : e->m_pChild->getParent();
        // Checked again for each element, since an earlier removal in the same pass may have taken
        // this child off the stage along with its ancestor.
        if (parent && e->m_pChild->getParent() == parent && e->m_pChild->isRunning()) {
            parent->removeChild(e->m_pChild, true);
        }
    }
    // Released last, because the elements hold the references that keep both nodes alive during
    // the loop.
    pending->release();
}
