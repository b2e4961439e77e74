WIDGET {
  NAME "MainWindow"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  HELPID "-1"
  VIEWDATA ""
  height "450" public
  width "400" public
  iconPixmap "Logo.xpm" load
  title "Quorvel" public
  WIDGET {
    NAME "XmForm_1"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    HELPID "1"
    VIEWDATA ""
    height "390" private
    width "453" private
    WIDGET {
      NAME "MenuBar"
      CLASS "XmCreateMenuBar"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "31" private
      width "450" private
      menuHelpWidget "Help" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "1" private
      topAttachment "XmATTACH_FORM" private
      topOffset "1" private
      WIDGET {
        NAME "File"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "File" public
        mnemonic "F" public
        subMenuId "FileMenu" private
      }
      WIDGET {
        NAME "FileMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "ProjectNew"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Create a new project."
          HELPID "2"
          VIEWDATA ""
          labelString "New ..." public
          mnemonic "N" public
          activateCallback "ProjectNewDialog" manage
        }
        WIDGET {
          NAME "FileOpen"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Open a project file."
          HELPID "-1"
          VIEWDATA ""
          labelString "Open ..." public
          mnemonic "O" public
          activateCallback "loadProjectDialog" manage
        }
        WIDGET {
          NAME "FileSave"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Save the current project."
          HELPID "-1"
          VIEWDATA ""
          labelString "Save" public
          mnemonic "S" public
        }
        WIDGET {
          NAME "FileSaveAs"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Save the current project in another location."
          HELPID "-1"
          VIEWDATA ""
          labelString "Save as ..." public
          mnemonic "a" public
          activateCallback "saveProjectDialog" manage
        }
        WIDGET {
          NAME "FileExit"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Exit the Quorvel"
          HELPID "-1"
          VIEWDATA ""
          labelString "Exit" public
          mnemonic "x" public
        }
      }
      WIDGET {
        NAME "Project"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Project" public
        mnemonic "P" public
        subMenuId "ProjectMenu" private
      }
      WIDGET {
        NAME "ProjectMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "ProjectSettings"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Change the project settings."
          HELPID "-1"
          VIEWDATA ""
          labelString "Settings" public
          mnemonic "S" public
          activateCallback "ProjectSettingsDialog" manage
        }
        WIDGET {
          NAME "ProjectPalette"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Show the templates of the current project."
          HELPID "-1"
          VIEWDATA ""
          labelString "Templates" public
          mnemonic "T" public
        }
        WIDGET {
          NAME "ProjectLoadInterface"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Add a interface from a file to 						the current project."
          HELPID "-1"
          VIEWDATA ""
          labelString "Interface add ..." public
          mnemonic "a" public
          activateCallback "loadInterfaceDialog" manage
        }
        WIDGET {
          NAME "ProjectShowHelp"
          CLASS "XmPushButton"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Show Help" public
          mnemonic "H" public
          activateCallback "showHelp" method
        }
        WIDGET {
          NAME "ProjectGenerate"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Generate code for this project."
          HELPID "-1"
          VIEWDATA ""
          labelString "Code generation ..." public
          mnemonic "g" public
          activateCallback "ProjectGenerateDialog" manage
        }
        WIDGET {
          NAME "ProjectExecute"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Execute xmkmf, make or application."
          HELPID "-1"
          VIEWDATA ""
          labelString "Execute ..." public
          mnemonic "E" public
          activateCallback "executeDialog" manage
        }
      }
      WIDGET {
        NAME "Widgets"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Widgets" public
        mnemonic "W" public
        subMenuId "WidgetsMenu" private
      }
      WIDGET {
        NAME "WidgetsMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "WidgetsPalette"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Show a widget class palette."
          HELPID "-1"
          VIEWDATA ""
          labelString "Palette" public
          mnemonic "P" public
          activateCallback "showWidgetPalette" method
        }
        WIDGET {
          NAME "XmSeparator"
          CLASS "XmSeparator"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
        }
        WIDGET {
          NAME "ShellMenuButton"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Shells" private
          subMenuId "ShellMenu" private
        }
        WIDGET {
          NAME "ShellMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          tearOffModel "XmTEAR_OFF_ENABLED" private
        }
        WIDGET {
          NAME "ManagerMenuButton"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Manager" private
          subMenuId "ManagerMenu" private
        }
        WIDGET {
          NAME "ManagerMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          tearOffModel "XmTEAR_OFF_ENABLED" private
        }
        WIDGET {
          NAME "PrimitivesMenuButton"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Primitives" private
          subMenuId "PrimitivesMenu" private
        }
        WIDGET {
          NAME "PrimitivesMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          tearOffModel "XmTEAR_OFF_ENABLED" private
        }
        WIDGET {
          NAME "DialogsMenuButton"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Dialogs" private
          subMenuId "DialogsMenu" private
        }
        WIDGET {
          NAME "DialogsMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          tearOffModel "XmTEAR_OFF_ENABLED" private
        }
      }
      WIDGET {
        NAME "Options"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Options" public
        mnemonic "O" public
        subMenuId "OptionsMenu" private
      }
      WIDGET {
        NAME "OptionsMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        mapCallback "quickHelpMenuMap" method
        WIDGET {
          NAME "OptionsGrid"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Change grid of the layout editor."
          HELPID "-1"
          VIEWDATA ""
          labelString "Grid" public
          mnemonic "G" public
          activateCallback "GridDialog" manage
        }
        WIDGET {
          NAME "UpdatePolicy"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP "Various kinds of update policy in the layout editor."
          HELPID "-1"
          VIEWDATA ""
          labelString "Update policy" public
          mnemonic "U" public
          subMenuId "UpdatePolicyMenu" private
        }
        WIDGET {
          NAME "UpdatePolicyMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          radioBehavior "1" private
          entryCallback "updatePolicyChanged" method
          WIDGET {
            NAME "minimalRefreshButton"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "mimimal" public
          }
          WIDGET {
            NAME "optimalRefreshButton"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "optimal" public
          }
        }
        WIDGET {
          NAME "autoSaveButton"
          CLASS "XmCascadeButton"
          MANAGED "TRUE"
          QUICKHELP "Set time for automatic saving."
          HELPID "-1"
          VIEWDATA ""
          labelString "Auto Saving" public
          mnemonic "A" public
          subMenuId "autoSaveMenu" private
        }
        WIDGET {
          NAME "autoSaveMenu"
          CLASS "XmCreatePulldownMenu"
          MANAGED "FALSE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          radioBehavior "1" private
          entryCallback "autoSaveEntry" method
          mapCallback "autoSaveMap" method
          WIDGET {
            NAME "autoSaveOff"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "Off" public
          }
          WIDGET {
            NAME "autoSave1"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "1 min" public
          }
          WIDGET {
            NAME "autoSave3"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "3 min" public
          }
          WIDGET {
            NAME "autoSave10"
            CLASS "XmToggleButton"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            labelString "10 min" public
          }
        }
        WIDGET {
          NAME "quickHelpToggle"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Use Quick-Help" public
          valueChangedCallback "quickHelpChanged" method
        }
        WIDGET {
          NAME "XmSeparator_2"
          CLASS "XmSeparator"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
        }
        WIDGET {
          NAME "OptionsSave"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Save options in your home directory."
          HELPID "-1"
          VIEWDATA ""
          labelString "Save" public
          mnemonic "S" public
          activateCallback "saveOptions" method
        }
      }
      WIDGET {
        NAME "Help"
        CLASS "XmCascadeButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Help" public
        mnemonic "H" public
        subMenuId "HelpMenu" private
      }
      WIDGET {
        NAME "HelpMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        WIDGET {
          NAME "HelpForHelp"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Help for the help system."
          HELPID "-1"
          VIEWDATA ""
          labelString "On Help" public
          mnemonic "O" public
          activateCallback "DoHelpForHelp" method
        }
        WIDGET {
          NAME "HelpTutorial"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Invoke the Quorvel tutorial."
          HELPID "-1"
          VIEWDATA ""
          labelString "Tutorial" public
          mnemonic "T" public
        }
        WIDGET {
          NAME "HelpOnContext"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Getting help by clicking 						on a widget."
          HELPID "-1"
          VIEWDATA ""
          labelString "On Context" public
          mnemonic "C" public
          activateCallback "DoContextHelp" method
        }
        WIDGET {
          NAME "XmSeparator_1"
          CLASS "XmSeparator"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
        }
        WIDGET {
          NAME "HelpProduct"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Product informations"
          HELPID "-1"
          VIEWDATA ""
          labelString "Product information" public
          mnemonic "P" public
          activateCallback "ProductInfoDialog" manage
        }
      }
    }
    WIDGET {
      NAME "OpenIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Open a project file."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "OpenProject.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
      activateCallback "loadProjectDialog" manage
    }
    WIDGET {
      NAME "SaveIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Save the current project."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "SaveProject.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "2" private
      leftWidget "OpenIcon" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
    }
    WIDGET {
      NAME "PaletteIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Show the templates of the current project."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "Templates.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "2" private
      leftWidget "SaveIcon" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
    }
    WIDGET {
      NAME "ProductIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Product informations."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "Logo_16.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
      activateCallback "ProductInfoDialog" manage
    }
    WIDGET {
      NAME "XmSeparator_3"
      CLASS "XmSeparator"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "10" private
      width "443" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "1" private
      topWidget "ProductIcon" private
    }
    WIDGET {
      NAME "WidgetPaletteIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Show a widget class palette."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "WidgetPalette.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "2" private
      leftWidget "PaletteIcon" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
      activateCallback "showWidgetPalette" method
    }
    WIDGET {
      NAME "XmPanedWindow_1"
      CLASS "XmPanedWindow"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "292" private
      width "443" private
      bottomAttachment "XmATTACH_WIDGET" private
      bottomOffset "3" private
      bottomWidget "quickHelp" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "1" private
      topWidget "XmSeparator_3" private
      WIDGET {
        NAME "ViewForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP "Interfaces of the current project."
        HELPID "-1"
        VIEWDATA ""
        height "130" private
        width "437" private
        paneMinimum "40" private
        WIDGET {
          NAME "ViewLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          width "90" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Interfaces:" public
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
      WIDGET {
        NAME "MessageForm"
        CLASS "XmForm"
        MANAGED "TRUE"
        QUICKHELP "Error, warnings und information messages."
        HELPID "-1"
        VIEWDATA ""
        height "148" private
        width "437" private
        paneMinimum "80" private
        WIDGET {
          NAME "MessageLabel"
          CLASS "XmLabel"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          width "90" private
          alignment "XmALIGNMENT_BEGINNING" private
          labelString "Output:" public
          bottomAttachment "XmATTACH_WIDGET" private
          bottomOffset "5" private
          bottomWidget "XmScrolledWindow_1" private
          leftAttachment "XmATTACH_FORM" private
          leftOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
        WIDGET {
          NAME "XmScrolledWindow_1"
          CLASS "XmScrolledWindow"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          height "113" private
          width "437" private
          bottomAttachment "XmATTACH_FORM" private
          leftAttachment "XmATTACH_FORM" private
          rightAttachment "XmATTACH_FORM" private
          topAttachment "XmATTACH_WIDGET" private
          topOffset "5" private
          topWidget "MessageClearButton" private
          WIDGET {
            NAME "XmText_1"
            CLASS "XmText"
            MANAGED "TRUE"
            QUICKHELP ""
            HELPID "-1"
            VIEWDATA ""
            height "94" private
            width "418" private
            cursorPositionVisible "0" private
            editMode "XmMULTI_LINE_EDIT" private
            editable "0" private
          }
        }
        WIDGET {
          NAME "MessageClearButton"
          CLASS "XmPushButton"
          MANAGED "TRUE"
          QUICKHELP "Clear the output window."
          HELPID "-1"
          VIEWDATA ""
          labelString "Clear" public
          rightAttachment "XmATTACH_FORM" private
          rightOffset "5" private
          topAttachment "XmATTACH_FORM" private
          topOffset "5" private
        }
      }
    }
    WIDGET {
      NAME "quickHelp"
      CLASS "XmLabel"
      MANAGED "TRUE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      width "443" private
      alignment "XmALIGNMENT_BEGINNING" private
      labelString " " private
      marginHeight "0" private
      marginWidth "0" private
      recomputeSize "0" private
      bottomAttachment "XmATTACH_FORM" private
      bottomOffset "3" private
      leftAttachment "XmATTACH_FORM" private
      leftOffset "5" private
      rightAttachment "XmATTACH_FORM" private
      rightOffset "5" private
    }
    WIDGET {
      NAME "TestModeToggle"
      CLASS "XmToggleButton"
      MANAGED "TRUE"
      QUICKHELP "Change the layout editor from 						edit to test mode."
      HELPID "-1"
      VIEWDATA ""
      height "31" private
      width "100" private
      labelString "Test mode" public
      bottomAttachment "XmATTACH_WIDGET" private
      bottomWidget "XmSeparator_3" private
      rightAttachment "XmATTACH_WIDGET" private
      rightOffset "10" private
      rightWidget "ProductIcon" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
      valueChangedCallback "testModeChanged" method
    }
    WIDGET {
      NAME "ProductInfoDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "-1"
      VIEWDATA ""
      height "210" private
      width "320" private
      cancelButton "PIClose" private
      dialogTitle "Product information" public
      noResize "1" private
      WIDGET {
        NAME "PIClose"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "90" private
        labelString "Close" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-45" private
        leftPosition "50" private
      }
      WIDGET {
        NAME "XmLabel_1"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelPixmap "Logo.xpm" load
        labelType "XmPIXMAP" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_FORM" private
        topOffset "10" private
      }
      WIDGET {
        NAME "ProductInfoLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        labelString "Quorvel
Builder of Motif user interfaces
for the X Window System" public
        bottomAttachment "XmATTACH_WIDGET" private
        bottomOffset "10" private
        bottomWidget "PIClose" private
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "XmLabel_1" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "5" private
        topAttachment "XmATTACH_FORM" private
        topOffset "10" private
      }
    }
    WIDGET {
      NAME "ProjectNewDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "2"
      VIEWDATA ""
      height "110" private
      width "340" private
      autoUnmanage "0" private
      cancelButton "ProjectNewCancel" private
      defaultButton "ProjectNewOk" private
      dialogTitle "New project" public
      initialFocus "ProjectNewText" private
      noResize "1" private
      mapCallback "projectNewMapped" method
      WIDGET {
        NAME "ProjectNewLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "31" private
        labelString "Project name:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_FORM" private
        topOffset "10" private
      }
      WIDGET {
        NAME "ProjectNewText"
        CLASS "XmTextField"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "ProjectNewLabel" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "ProjectNewLabel" private
      }
      WIDGET {
        NAME "ProjectNewOk"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "92" private
        labelString "Ok" public
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-46" private
        leftPosition "20" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "ProjectNewSeparator" private
        activateCallback "newProject" method
      }
      WIDGET {
        NAME "ProjectNewCancel"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "92" private
        labelString "Cancel" public
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-46" private
        leftPosition "50" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "ProjectNewSeparator" private
        activateCallback "newProjectCancel" method
      }
      WIDGET {
        NAME "ProjectNewHelp"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "92" private
        labelString "Help" public
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-46" private
        leftPosition "80" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "ProjectNewSeparator" private
        activateCallback "newProjectHelp" method
      }
      WIDGET {
        NAME "ProjectNewSeparator"
        CLASS "XmSeparator"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_FORM" private
        rightAttachment "XmATTACH_FORM" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "ProjectNewLabel" private
      }
    }
    WIDGET {
      NAME "ProjectSettingsDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "15"
      VIEWDATA ""
      height "270" private
      width "350" private
      autoUnmanage "0" private
      cancelButton "PSCancel" private
      defaultButton "PSOk" private
      dialogTitle "Project settings" public
      initialFocus "PSNameText" private
      mapCallback "projectSettingsMap" method
      WIDGET {
        NAME "PSNameLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "31" private
        width "120" private
        alignment "XmALIGNMENT_BEGINNING" private
        labelString "Project name:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_FORM" private
        topOffset "10" private
      }
      WIDGET {
        NAME "PSNameText"
        CLASS "XmTextField"
        MANAGED "TRUE"
        QUICKHELP "Name of project file."
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "PSNameLabel" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSNameLabel" private
      }
      WIDGET {
        NAME "PSPaletteLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "31" private
        width "120" private
        alignment "XmALIGNMENT_BEGINNING" private
        labelString "Templates:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "PSNameText" private
      }
      WIDGET {
        NAME "PSPaletteText"
        CLASS "XmTextField"
        MANAGED "TRUE"
        QUICKHELP "Name of template file."
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "PSPaletteLabel" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "45" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSPaletteLabel" private
      }
      WIDGET {
        NAME "PSLangMenu"
        CLASS "XmCreatePulldownMenu"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
      }
      WIDGET {
        NAME "PSLangOptionMenu"
        CLASS "XmCreateOptionMenu"
        MANAGED "TRUE"
        QUICKHELP "Programming languages for code generation."
        HELPID "-1"
        VIEWDATA ""
        labelString "Code generation:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "10" private
        topWidget "PSStartLabel" private
      }
      WIDGET {
        NAME "XmSeparator_4"
        CLASS "XmSeparator"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        bottomAttachment "XmATTACH_WIDGET" private
        bottomOffset "5" private
        bottomWidget "PSCancel" private
        leftAttachment "XmATTACH_FORM" private
        rightAttachment "XmATTACH_FORM" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "PSLangOptionMenu" private
      }
      WIDGET {
        NAME "PSStartLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "31" private
        width "120" private
        alignment "XmALIGNMENT_BEGINNING" private
        labelString "Startup Interface:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "PSSourceDirText" private
      }
      WIDGET {
        NAME "PCStartText"
        CLASS "XmTextField"
        MANAGED "TRUE"
        QUICKHELP "First interface after the programm startup."
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "PSStartLabel" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSStartLabel" private
      }
      WIDGET {
        NAME "PSOk"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "96" private
        labelString "Ok" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-48" private
        leftPosition "20" private
        activateCallback "projectSettingsOk" method
      }
      WIDGET {
        NAME "PSCancel"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "96" private
        labelString "Cancel" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-48" private
        leftPosition "50" private
        activateCallback "projectSettingsCancel" method
      }
      WIDGET {
        NAME "PSHelp"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        width "96" private
        labelString "Help" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-48" private
        leftPosition "80" private
        activateCallback "projectSettingsHelp" method
      }
      WIDGET {
        NAME "PSSourceDirLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "31" private
        width "120" private
        alignment "XmALIGNMENT_BEGINNING" private
        labelString "Source Path:" public
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "PSPaletteText" private
      }
      WIDGET {
        NAME "PSSourceDirText"
        CLASS "XmTextField"
        MANAGED "TRUE"
        QUICKHELP "Directory in which the source code is generated."
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_WIDGET" private
        leftOffset "5" private
        leftWidget "PSSourceDirLabel" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "45" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSSourceDirLabel" private
      }
      WIDGET {
        NAME "PSPaletteFiles"
        CLASS "XmDrawnButton"
        MANAGED "FALSE"
        QUICKHELP "Open a file selection box."
        HELPID "-1"
        VIEWDATA ""
        width "30" private
        labelString "..." public
        pushButtonEnabled "1" private
        bottomAttachment "XmATTACH_OPPOSITE_WIDGET" private
        bottomWidget "PSPaletteText" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSPaletteText" private
        activateCallback "PSPaletteFileSB" manage
      }
      WIDGET {
        NAME "PSSourceDirFiles"
        CLASS "XmDrawnButton"
        MANAGED "TRUE"
        QUICKHELP "Open a file selection box."
        HELPID "-1"
        VIEWDATA ""
        width "30" private
        labelString "..." public
        pushButtonEnabled "1" private
        bottomAttachment "XmATTACH_OPPOSITE_WIDGET" private
        bottomWidget "PSSourceDirText" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_OPPOSITE_WIDGET" private
        topWidget "PSSourceDirText" private
        activateCallback "PSSourceDirFileSB" manage
      }
      WIDGET {
        NAME "PSPaletteFileSB"
        CLASS "XmCreateFileSelectionDialog"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "21"
        VIEWDATA ""
        autoUnmanage "1" private
        dialogTitle "Template file" public
        dirMask "*.pal" private
        okCallback "PSPaletteFileChanged" method
      }
      WIDGET {
        NAME "PSSourceDirFileSB"
        CLASS "XmCreateFileSelectionDialog"
        MANAGED "FALSE"
        QUICKHELP ""
        HELPID "21"
        VIEWDATA ""
        autoUnmanage "1" private
        dialogTitle "Source directory" public
        fileTypeMask "XmFILE_DIRECTORY" private
        okCallback "PSSourceDirChanged" method
      }
    }
    WIDGET {
      NAME "ProjectGenerateDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "17"
      VIEWDATA ""
      height "170" private
      width "340" private
      x "170" private
      y "50" private
      autoUnmanage "0" private
      cancelButton "PGCancel" private
      defaultButton "PGOk" private
      dialogTitle "Code generation" public
      WIDGET {
        NAME "PGOk"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "90" private
        x "10" private
        y "110" private
        labelString "Ok" public
        activateCallback "generateOk" method
      }
      WIDGET {
        NAME "PGCancel"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "90" private
        x "120" private
        y "110" private
        labelString "Cancel" public
        activateCallback "generateCancel" method
      }
      WIDGET {
        NAME "PGHelp"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "90" private
        x "230" private
        y "110" private
        labelString "Help" public
        activateCallback "generateHelp" method
      }
      WIDGET {
        NAME "StubsGenerateToggle"
        CLASS "XmToggleButton"
        MANAGED "TRUE"
        QUICKHELP "Stubs you can edit."
        HELPID "-1"
        VIEWDATA ""
        borderWidth "1" private
        width "320" private
        x "10" private
        y "50" private
        labelString "Overwrite stubs" public
        set "XmSET" private
        indicatorOn "XmINDICATOR_CHECK_BOX" private
      }
      WIDGET {
        NAME "ImakefileGenerateToggle"
        CLASS "XmToggleButton"
        MANAGED "TRUE"
        QUICKHELP "Generate Imakefile for makefile creation."
        HELPID "-1"
        VIEWDATA ""
        borderWidth "1" private
        width "150" private
        x "180" private
        y "10" private
        labelString "Imakefile" public
        set "XmSET" private
        indicatorOn "XmINDICATOR_CHECK_BOX" private
      }
      WIDGET {
        NAME "MainGenerateToggle"
        CLASS "XmToggleButton"
        MANAGED "TRUE"
        QUICKHELP "Generate main source file."
        HELPID "-1"
        VIEWDATA ""
        borderWidth "1" private
        width "150" private
        x "10" private
        y "10" private
        labelString "Main programm" public
        set "XmSET" private
        indicatorOn "XmINDICATOR_CHECK_BOX" private
      }
      WIDGET {
        NAME "XmSeparator_5"
        CLASS "XmSeparator"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "10" private
        width "340" private
        x "0" private
        y "90" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "1" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "1" private
      }
    }
    WIDGET {
      NAME "GridDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "18"
      VIEWDATA ""
      height "200" private
      width "330" private
      autoUnmanage "0" private
      cancelButton "GridCancel" private
      defaultButton "GridOk" private
      dialogTitle "Grid" public
      initialFocus "GridRadioBox" private
      noResize "1" private
      mapCallback "gridMap" method
      WIDGET {
        NAME "GridOk"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "80" private
        x "20" private
        y "140" private
        labelString "Ok" public
        activateCallback "gridOkCB" method
      }
      WIDGET {
        NAME "GridCancel"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "80" private
        x "120" private
        y "140" private
        labelString "Cancel" public
        activateCallback "gridCancelCB" method
      }
      WIDGET {
        NAME "GridHelp"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "80" private
        x "220" private
        y "140" private
        labelString "Help" public
        activateCallback "gridHelpCB" method
      }
      WIDGET {
        NAME "GridSeparator"
        CLASS "XmSeparator"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "20" private
        width "320" private
        x "0" private
        y "110" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "1" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "1" private
      }
      WIDGET {
        NAME "GridRadioBox"
        CLASS "XmCreateRadioBox"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        borderWidth "1" private
        height "31" private
        x "20" private
        y "10" private
        orientation "XmHORIZONTAL" private
        packing "XmPACK_COLUMN" private
        WIDGET {
          NAME "GridModeOn"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Grid on" public
        }
        WIDGET {
          NAME "GridModeOff"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP ""
          HELPID "-1"
          VIEWDATA ""
          labelString "Grid off" public
        }
      }
      WIDGET {
        NAME "GridValueLabel"
        CLASS "XmLabel"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "100" private
        x "20" private
        y "60" private
        alignment "XmALIGNMENT_BEGINNING" private
        labelString "Spacing:" public
      }
      WIDGET {
        NAME "GridValue"
        CLASS "XmScale"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "40" private
        width "170" private
        x "130" private
        y "50" private
        maximum "50" private
        minimum "1" private
        orientation "XmHORIZONTAL" private
        processingDirection "XmMAX_ON_RIGHT" private
        showValue "XmNEAR_SLIDER" private
        value "10" private
      }
    }
    WIDGET {
      NAME "saveProjectDialog"
      CLASS "XmCreateFileSelectionDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "21"
      VIEWDATA ""
      autoUnmanage "1" private
      dialogTitle "Save as" public
      dirMask "*.prj" private
      okCallback "saveProjectOk" method
    }
    WIDGET {
      NAME "loadProjectDialog"
      CLASS "XmCreateFileSelectionDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "21"
      VIEWDATA ""
      autoUnmanage "1" private
      dialogTitle "Load project" public
      dirMask "*.prj" private
      okCallback "loadProjectOk" method
    }
    WIDGET {
      NAME "loadInterfaceDialog"
      CLASS "XmCreateFileSelectionDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "21"
      VIEWDATA ""
      autoUnmanage "1" private
      dialogTitle "Load interface" public
      dirMask "*.i" private
      okCallback "loadInterfaceOk" method
    }
    WIDGET {
      NAME "overwriteDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "19"
      VIEWDATA ""
      height "300" private
      width "540" private
      autoUnmanage "0" private
      cancelButton "owCancel" private
      defaultButton "owOk" private
      dialogTitle "Write the following files?" public
      resizePolicy "XmRESIZE_GROW" private
      WIDGET {
        NAME "owOk"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP "Write selected files."
        HELPID "-1"
        VIEWDATA ""
        height "32" private
        width "90" private
        labelString "Write" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        activateCallback "do_overwrite" method
      }
      WIDGET {
        NAME "owCancel"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP "Don't write anything."
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "80" private
        labelString "Do nothing" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-45" private
        leftPosition "50" private
        activateCallback "overwriteCancel" method
      }
      WIDGET {
        NAME "owHelp"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP "Getting more help."
        HELPID "-1"
        VIEWDATA ""
        height "30" private
        width "80" private
        labelString "Help" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        activateCallback "overwriteHelp" method
      }
      WIDGET {
        NAME "scrolledWindow_1"
        CLASS "XmScrolledWindow"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        scrollBarDisplayPolicy "XmSTATIC" private
        bottomAttachment "XmATTACH_WIDGET" private
        bottomOffset "10" private
        bottomWidget "owOk" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_FORM" private
        topOffset "10" private
        WIDGET {
          NAME "overwriteFilesList"
          CLASS "XmList"
          MANAGED "TRUE"
          QUICKHELP "Selected files will be written."
          HELPID "-1"
          VIEWDATA ""
          height "226" private
          width "520" private
          fontList "-adobe-courier-medium-r-normal--12-120-75-75-m-70-iso8859-1" public
          listSizePolicy "XmVARIABLE" private
          scrollBarDisplayPolicy "XmAS_NEEDED" private
          selectionPolicy "XmMULTIPLE_SELECT" private
        }
      }
    }
    WIDGET {
      NAME "executeDialog"
      CLASS "XmCreateFormDialog"
      MANAGED "FALSE"
      QUICKHELP ""
      HELPID "20"
      VIEWDATA ""
      height "190" private
      width "280" private
      autoUnmanage "0" private
      cancelButton "execCancelButton" private
      defaultButton "execOkButton" private
      dialogTitle "Execute program" public
      resizePolicy "XmRESIZE_GROW" private
      WIDGET {
        NAME "executeRowColumn"
        CLASS "XmRowColumn"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "115" private
        width "175" private
        radioBehavior "1" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "15" private
        rightAttachment "XmATTACH_WIDGET" private
        rightOffset "15" private
        rightWidget "StopIcon" private
        topAttachment "XmATTACH_FORM" private
        topOffset "5" private
        WIDGET {
          NAME "xmkmfToggleButton"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP "Execute xmkmf for makefile creation."
          HELPID "-1"
          VIEWDATA ""
          labelString "xmkmf" public
        }
        WIDGET {
          NAME "makeDependToggleButton"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP "Execute 'make depend'."
          HELPID "-1"
          VIEWDATA ""
          labelString "make depend" public
        }
        WIDGET {
          NAME "makeToggleButton"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP "Build your application using 'make'."
          HELPID "-1"
          VIEWDATA ""
          labelString "make" public
        }
        WIDGET {
          NAME "execToggleButton"
          CLASS "XmToggleButton"
          MANAGED "TRUE"
          QUICKHELP "Run your application."
          HELPID "-1"
          VIEWDATA ""
          labelString "program" public
        }
      }
      WIDGET {
        NAME "separator_1"
        CLASS "XmSeparator"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        leftAttachment "XmATTACH_FORM" private
        leftOffset "1" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "1" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "executeRowColumn" private
      }
      WIDGET {
        NAME "execOkButton"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "40" private
        width "70" private
        labelString "OK" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_FORM" private
        leftOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "separator_1" private
        activateCallback "executeOk" method
      }
      WIDGET {
        NAME "execCancelButton"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "40" private
        width "70" private
        labelString "Cancel" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        leftAttachment "XmATTACH_POSITION" private
        leftOffset "-40" private
        leftPosition "50" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "separator_1" private
        activateCallback "executeCancel" method
      }
      WIDGET {
        NAME "execHelpButton"
        CLASS "XmPushButton"
        MANAGED "TRUE"
        QUICKHELP ""
        HELPID "-1"
        VIEWDATA ""
        height "40" private
        width "72" private
        labelString "Help" public
        bottomAttachment "XmATTACH_FORM" private
        bottomOffset "10" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "10" private
        topAttachment "XmATTACH_WIDGET" private
        topOffset "5" private
        topWidget "separator_1" private
        activateCallback "executeHelp" method
      }
      WIDGET {
        NAME "StopIcon"
        CLASS "XmDrawnButton"
        MANAGED "TRUE"
        QUICKHELP "Stop running program"
        HELPID "-1"
        VIEWDATA ""
        height "60" private
        width "60" private
        labelPixmap "Stop.xpm" load
        labelType "XmPIXMAP" private
        pushButtonEnabled "1" private
        recomputeSize "0" private
        rightAttachment "XmATTACH_FORM" private
        rightOffset "15" private
        topAttachment "XmATTACH_POSITION" private
        topOffset "-30" private
        topPosition "35" private
        activateCallback "do_stop" method
      }
    }
    WIDGET {
      NAME "ExecIcon"
      CLASS "XmDrawnButton"
      MANAGED "TRUE"
      QUICKHELP "Execute xmkmf, make or application."
      HELPID "-1"
      VIEWDATA ""
      height "30" private
      width "30" private
      labelPixmap "Execute.xpm" load
      labelType "XmPIXMAP" private
      pushButtonEnabled "1" private
      leftAttachment "XmATTACH_WIDGET" private
      leftOffset "2" private
      leftWidget "WidgetPaletteIcon" private
      topAttachment "XmATTACH_WIDGET" private
      topOffset "5" private
      topWidget "MenuBar" private
      activateCallback "executeDialog" manage
    }
  }
}
