#pragma once
// The tile sprite factory of the mahjong table, in its least form: it keeps which view model
// its tile rows are built for (LoadConf), switches them (SwitchMJCardViewModel) and drops them
// (ClearConf); the sixteen tile rows of "tilesSettingNew.conf" / "tilesSettingNew2D.conf" and
// the sprites come with the tile layout's own work. Static state. Engine thread only.
namespace fourmj_Zuqhimvelo {

class MJSpriteInterface {
public:
    // Builds the rows for `model` unless they are built.
    static void LoadConf(int model);
    static void ClearConf();
    // Rebuilds the rows when they are built for another model.
    static void SwitchMJCardViewModel(int model);

    static bool IsLoadConf() { return m_bIsLoadConf; }
    static int GetViewModel() { return m_iViewModel; }

private:
    static bool m_bIsLoadConf;
    static int m_iViewModel;
};

}  // namespace fourmj_Zuqhimvelo
