#pragma once
// The singleton rule of the lobby's windows: the window is made on first use with its
// creation reference; an opener that adds it hands that reference to the engine's pool first
// (autorelease), so the parent owns it while it is shown, and the window is destroyed when it
// leaves its parent, clearing the singleton (the next use makes a new one). Engine thread
// only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "framework/ui/ZorvTouchElement.h"

template <class T>
class LobbyWindowSingleton {
public:
    // The window, made on first use.
    static T* Share() {
        if (!s_pInstance) {
            s_pInstance = new T();
            s_pBase = s_pInstance;
        }
        return s_pInstance;
    }
    // The window when one exists, else null (nothing is made).
    static T* Existing() { return s_pInstance; }
    // Whether the window exists and is on the stage.
    static bool IsShown() { return s_pInstance && s_pInstance->isRunning(); }

protected:
    ~LobbyWindowSingleton() {
        // Compared through the base part: the derived part is already gone here.
        if (s_pBase == this) {
            s_pInstance = nullptr;
            s_pBase = nullptr;
        }
    }

private:
    static T* s_pInstance;
    static LobbyWindowSingleton* s_pBase;
};

template <class T>
T* LobbyWindowSingleton<T>::s_pInstance = nullptr;
template <class T>
LobbyWindowSingleton<T>* LobbyWindowSingleton<T>::s_pBase = nullptr;

// Hands a shown window to the deferred child removal (ZorvRemoveChildManage), from its parent.
inline void CloseLobbyWindow(engine::Node* window) {
    if (window && window->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(window, nullptr);
}

// The shape of the lobby's simple windows: a layer and touch element that is its own
// singleton and closes through the deferred child removal (the back key passes a null sender).
template <class T>
class LobbyWindow : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<T> {
public:
    void OnBtnClose(engine::Ref* sender) {
        (void)sender;
        CloseLobbyWindow(this);
    }
};
