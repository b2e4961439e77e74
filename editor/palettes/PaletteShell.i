WIDGET {
  NAME "PaletteShell"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  title "Templates" public
  WIDGET {
    NAME "PaletteForm"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "36"
    VIEWDATA ""
    height "300" public
    width "200" public
    WIDGET {
      NAME "Close"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      labelString "Close" public
      activateCallback "closePalette" method
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "5" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
    }
  }
}
