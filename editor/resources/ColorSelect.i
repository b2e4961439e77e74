WIDGET {
  NAME "ColorSelect"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  title "Color Editor" public
  WIDGET {
    NAME "form_1"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "10"
    VIEWDATA ""
    height "5128" private
    width "5500" private
    x "0" private
    y "0" private
    unitType "Xm100TH_FONT_UNITS" private
    WIDGET {
      NAME "redScale"
      CLASS "XmScale"
      MANAGED "TRUE"
      QUICKHELP "Red value of current color."
      HELPID "-1"
      VIEWDATA ""
      height "2200" private
      width "1500" private
      x "300" private
      y "200" private
      maximum "255" private
      showValue "XmNEAR_SLIDER" private
      titleString "Red" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "200" private
      bottomWidget "sampleColor" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "300" private
      topAttachment "XmATTACH_FORM" private
      topOffset "200" private
      dragCallback "valueChanged" method
      valueChangedCallback "valueChanged" method
    }
    WIDGET {
      NAME "greenScale"
      CLASS "XmScale"
      MANAGED "TRUE"
      QUICKHELP "Green value of current color."
      HELPID "-1"
      VIEWDATA ""
      height "2200" private
      width "1500" private
      x "2250" private
      y "200" private
      maximum "255" private
      showValue "XmNEAR_SLIDER" private
      titleString "Green" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "200" private
      bottomWidget "sampleColor" private
      leftAttachment "XmATTACH_POSITION" private
      leftOffset "-600" private
      leftPosition "50" private
      topAttachment "XmATTACH_FORM" private
      topOffset "200" private
      dragCallback "valueChanged" method
      valueChangedCallback "valueChanged" method
    }
    WIDGET {
      NAME "blueScale"
      CLASS "XmScale"
      MANAGED "TRUE"
      QUICKHELP "Blue value of current color."
      HELPID "-1"
      VIEWDATA ""
      height "2200" private
      width "1300" private
      x "3883" private
      y "200" private
      maximum "255" private
      showValue "XmNEAR_SLIDER" private
      titleString "Blue" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "200" private
      bottomWidget "sampleColor" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "300" private
      topAttachment "XmATTACH_FORM" private
      topOffset "200" private
      dragCallback "valueChanged" method
      valueChangedCallback "valueChanged" method
    }
    WIDGET {
      NAME "sampleColor"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP "Current selected color."
      HELPID "-1"
      VIEWDATA ""
      height "800" private
      width "4900" private
      x "316" private
      y "2414" private
      labelString "" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "200" private
      bottomWidget "colorText" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "300" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "300" private
    }
    WIDGET {
      NAME "colorText"
      CLASS "XmText"
      MANAGED "TRUE"
      QUICKHELP "Text presentation of current color."
      HELPID "-1"
      VIEWDATA ""
      width "4900" private
      x "316" private
      y "3414" private
      editMode "XmSINGLE_LINE_EDIT" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "100" private
      bottomWidget "separator_1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "300" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "300" private
      activateCallback "textValueChanged" method
    }
    WIDGET {
      NAME "okButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Save changes and close this window."
      HELPID "-1"
      VIEWDATA ""
      height "400" private
      width "1150" private
      x "150" private
      y "4414" private
      labelString "OK" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "20" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "300" private
      activateCallback "colorSelectOk" method
    }
    WIDGET {
      NAME "cancelButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Close Color Editor without saving changes."
      HELPID "-1"
      VIEWDATA ""
      height "414" private
      width "1166" private
      x "1500" private
      y "4428" private
      labelString "Cancel" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "20" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_POSITION" private
      leftOffset "-550" private
      leftPosition "50" private
      activateCallback "colorSelectCancel" method
    }
    WIDGET {
      NAME "helpButton"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP "Get help for this window."
      HELPID "-1"
      VIEWDATA ""
      height "414" private
      width "1166" private
      x "2833" private
      y "4428" private
      labelString "Help" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "20" private
      bottomWidget "quickHelp" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "300" private
      activateCallback "colorSelectHelp" method
    }
    WIDGET {
      NAME "separator_1"
      CLASS "XmSeparator"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "200" private
      width "5466" private
      x "333" private
      y "4000" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "100" private
      bottomWidget "okButton" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "20" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "20" private
    }
    WIDGET {
      NAME "quickHelp"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      x "3500" private
      y "4714" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "20" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "100" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "100" private
    }
  }
}
