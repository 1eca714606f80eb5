#pragma once
// Receives a change of the view model from the settings panel and the first-time view choice
// (the table view implements it): `model` 0 the three-dimensional table, 1 the
// two-dimensional one; the second argument is not used.
namespace fourmj_Zuqhimvelo {

class ICallBack {
public:
    virtual ~ICallBack() = default;
    virtual void CallBackChangeViewModel(int model, int second) { (void)model, (void)second; }
};

}  // namespace fourmj_Zuqhimvelo
