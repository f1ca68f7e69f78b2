#pragma once
// The program's one window. Its elements, with place, look, start state, tab
// order and handler, are listed in Form1Layout.cpp; the handlers live with the
// parts of the program they belong to.

#include <QWidget>
#include <functional>
#include <memory>

#include "Announcer.h"
#include "ExperimentModel.h"
#include "SystemLocale.h"
#include "core/Random.h"
#include "core/SimulationState.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Shape.h"
#include "toolkit/TrackBar.h"
#include "toolkit/UpDown.h"

class ToneSwitch;

class TForm1 : public QWidget {
 public:
  // Builds every element, then runs FormCreate.
  TForm1();
  ~TForm1() override;

  // Elements of the window, bottom to top; the window owns them.
  tk::Shape* Shape2 = nullptr;
  tk::Image* Image3 = nullptr;
  tk::Image* ImageNull = nullptr;
  tk::PaintBox* PaintBox1 = nullptr;
  tk::PaintBox* PaintBox3 = nullptr;
  tk::Image* Image1a = nullptr;
  tk::Image* Image2a = nullptr;
  tk::Image* image3a = nullptr;
  tk::Image* image4a = nullptr;
  tk::Image* image5a = nullptr;
  tk::Label* Label5 = nullptr;
  tk::Label* Label6 = nullptr;
  tk::Shape* Shape1 = nullptr;
  tk::PaintBox* PaintBox2 = nullptr;
  tk::Shape* Shape3 = nullptr;
  tk::Image* Image2 = nullptr;
  tk::Image* Image1b = nullptr;
  tk::Image* imageLeer = nullptr;
  tk::Image* Image2b = nullptr;
  tk::Image* Image3b = nullptr;
  tk::Image* Image4b = nullptr;
  tk::Image* Image5b = nullptr;
  tk::Memo* Memo1 = nullptr;
  tk::UpDown* UpDown1 = nullptr;
  tk::TrackBar* TrackBar1 = nullptr;
  tk::Panel* Panel1 = nullptr;
  tk::Panel* Panel2 = nullptr;
  tk::Panel* Panel3 = nullptr;
  tk::Panel* Panel4 = nullptr;
  tk::Edit* Edit1 = nullptr;
  tk::Panel* Panel5 = nullptr;
  // Panel1: run controls
  tk::Label* Label1 = nullptr;
  tk::Label* Label8 = nullptr;
  tk::Button* Button3 = nullptr;
  tk::Button* Button2 = nullptr;
  tk::ScrollBar* ScrollBar2 = nullptr;
  tk::Button* Button6 = nullptr;
  tk::Button* Button7 = nullptr;
  tk::Button* SeriesButton = nullptr;
  tk::Button* ToneButton = nullptr;
  // Panel2: filter
  tk::Label* Label2 = nullptr;
  tk::Label* Label9 = nullptr;
  tk::Label* Label10 = nullptr;
  tk::Label* Label11 = nullptr;
  tk::Label* Label12 = nullptr;
  tk::Label* Label13 = nullptr;
  tk::Label* Label14 = nullptr;
  tk::Label* Label15 = nullptr;
  tk::Label* Label16 = nullptr;
  tk::Label* Label17 = nullptr;
  tk::Label* Label18 = nullptr;
  tk::RadioButton* b1 = nullptr;
  tk::RadioButton* b2 = nullptr;
  tk::RadioButton* b3 = nullptr;
  tk::RadioButton* b4 = nullptr;
  tk::RadioButton* b5 = nullptr;
  // Panel3: lamp
  tk::Label* Label3 = nullptr;
  tk::Shape* Shape4 = nullptr;
  tk::Button* Button4 = nullptr;
  tk::Button* Button5 = nullptr;
  tk::RadioButton* hell = nullptr;
  tk::RadioButton* dunkel = nullptr;
  // Panel4: photocell
  tk::Label* Label7 = nullptr;
  tk::RadioButton* WolfCaes = nullptr;
  tk::RadioButton* Caesium = nullptr;
  tk::RadioButton* Natrium = nullptr;
  tk::RadioButton* Kalium = nullptr;
  // Panel5: intro
  tk::Image* Image1 = nullptr;
  tk::Button* Button1 = nullptr;

  // The simulation's shared state, alive as long as the window.
  core::SimulationState State;
  // Draws the electrons' angles and start heights; seeded from the clock at start-up.
  core::SeededRandom Random{0};
  // The experiment's settings and rules over that state; the handlers call it and show
  // what it gives.
  experiment::Experiment Model{State, Random, SystemLocale()};

  // Event handlers.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void SeriesButtonClick();
  void ToneButtonClick();
  void b1Click();
  void b2Click();
  void b3Click();
  void b4Click();
  void b5Click();
  void WolfCaesClick();
  void CaesiumClick();
  void NatriumClick();
  void KaliumClick();
  void hellClick();
  void dunkelClick();
  void TrackBar1Change();
  void UpDown1Click();
  void ScrollBar2Change();
  void PaintBox2Paint();

  // A task's unknown samples (work functions in eV, one to four) in place of the named
  // cathodes: the cathode buttons read "Probe A" .., those beyond the task's samples are
  // disabled, and a reading names its sample.
  void UseSamples(std::vector<double> workFunctions);

  // Routines of the apparatus, the instruments and the frame loop.
  void ApplyApparatus();
  void ShowCounterVoltage();
  void UpdateMeter();
  // Writes the meter's reading as the model has it: text, needle, the words for screen readers.
  void ShowMeter();
  void DrawMeterNeedle();
  void DrawWiperArrow();
  void RunSimulation();
  // Puts into words what the scene shows, for screen readers.
  void DescribeScene();
  // Gives the voltage and current to the controls that change them, for screen readers.
  void DescribeReading();

  // Set by the program's entry; empty in a window on its own. OpenSeries shows the
  // measurement series ("Messreihe"); ConfirmClose runs before anything else of a close
  // and returns false to keep the program as it is.
  std::function<void()> OpenSeries;
  std::function<bool()> ConfirmClose;
  // Set by whoever speaks the changes; called after the model took a change the user made,
  // before a run it enters begins (which writes the meter).
  std::function<void(speech::Change)> UserChanged;

  // "Ton": the run heard as the current's tone, and the cues of the apparatus.
  std::unique_ptr<ToneSwitch> Tone;

  // Asks the window to close, as the close box does: runs FormCloseQuery.
  void Close();
  void SetColor(tk::Color color);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The window's settings and all its elements, from the layout table.
  void BuildLayout();
  // Names, units and texts of the elements for screen readers.
  void NameElements();

  bool activated_ = false;
};
